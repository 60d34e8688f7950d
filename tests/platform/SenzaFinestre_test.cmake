# Drives the check of the widget-free libraries on small projects configured here, one per case: a library
# declared widget-free must stop the configure, naming the chain, whenever Qt's widgets are reached through its
# links (public, private, interface, versionless name, a Qt library built on the widgets), and pass otherwise.
#   cmake -DMODULO=<SenzaFinestre.cmake> -DLAVORO=<scratch folder> -P SenzaFinestre_test.cmake
cmake_minimum_required(VERSION 3.25)

# Stand-ins for Qt's targets, so a case needs no Qt: the print library is built on the widgets, as Qt's is.
set(qt_finto [=[
add_library(Qt6::Core INTERFACE IMPORTED)
add_library(Qt6::Widgets INTERFACE IMPORTED)
set_target_properties(Qt6::Widgets PROPERTIES INTERFACE_LINK_LIBRARIES Qt6::Core)
add_library(Qt::Widgets INTERFACE IMPORTED)
set_target_properties(Qt::Widgets PROPERTIES INTERFACE_LINK_LIBRARIES Qt6::Widgets)
add_library(Qt6::PrintSupport INTERFACE IMPORTED)
set_target_properties(Qt6::PrintSupport PROPERTIES INTERFACE_LINK_LIBRARIES "Qt6::Core;Qt6::Widgets")
file(WRITE ${CMAKE_BINARY_DIR}/vuoto.cpp "")
]=])

# case name | the project's libraries and links | expected fault ("" = the configure passes)
set(casi
    "pulita|add_library(a STATIC vuoto.cpp)\ntarget_link_libraries(a PUBLIC Qt6::Core)|"
    "diretta|add_library(a STATIC vuoto.cpp)\ntarget_link_libraries(a PUBLIC Qt6::Widgets)|\"a\" raggiunge i widget di Qt: a -> Qt6::Widgets"
    "transitiva|add_library(c STATIC vuoto.cpp)\ntarget_link_libraries(c PUBLIC Qt6::Widgets)\nadd_library(b STATIC vuoto.cpp)\ntarget_link_libraries(b PUBLIC c)\nadd_library(a STATIC vuoto.cpp)\ntarget_link_libraries(a PUBLIC Qt6::Core b)|a -> b -> c -> Qt6::Widgets"
    "privata|add_library(b STATIC vuoto.cpp)\ntarget_link_libraries(b PUBLIC Qt6::Widgets)\nadd_library(a STATIC vuoto.cpp)\ntarget_link_libraries(a PRIVATE b)|a -> b -> Qt6::Widgets"
    "privata in una condivisa|add_library(b STATIC vuoto.cpp)\ntarget_link_libraries(b PUBLIC Qt6::Widgets)\nadd_library(a SHARED vuoto.cpp)\ntarget_link_libraries(a PRIVATE b)|a -> b -> Qt6::Widgets"
    "di interfaccia|add_library(b INTERFACE)\ntarget_link_libraries(b INTERFACE Qt6::Widgets)\nadd_library(a STATIC vuoto.cpp)\ntarget_link_libraries(a PUBLIC b)|a -> b -> Qt6::Widgets"
    "con un alias|add_library(b STATIC vuoto.cpp)\ntarget_link_libraries(b PUBLIC Qt6::Widgets)\nadd_library(progetto::b ALIAS b)\nadd_library(a STATIC vuoto.cpp)\ntarget_link_libraries(a PUBLIC progetto::b)|a -> b -> Qt6::Widgets"
    "nome senza versione|add_library(a STATIC vuoto.cpp)\ntarget_link_libraries(a PUBLIC Qt::Widgets)|a -> Qt::Widgets"
    "libreria di Qt sulle finestre|add_library(a STATIC vuoto.cpp)\ntarget_link_libraries(a PUBLIC Qt6::PrintSupport)|a -> Qt6::PrintSupport -> Qt6::Widgets"
    "collegata da un'altra cartella|add_library(a STATIC vuoto.cpp)\nadd_subdirectory(sotto)|a -> Qt6::Widgets"
    "finestre fuori dall'elenco|add_library(w STATIC vuoto.cpp)\ntarget_link_libraries(w PUBLIC Qt6::Widgets)\nadd_library(a STATIC vuoto.cpp)\ntarget_link_libraries(w PUBLIC a)|"
    "ciclo senza finestre|add_library(a STATIC vuoto.cpp)\nadd_library(b STATIC vuoto.cpp)\ntarget_link_libraries(a PUBLIC b)\ntarget_link_libraries(b PUBLIC a Qt6::Core)|"
    "nome sconosciuto|add_library(b STATIC vuoto.cpp)|\"a\" è dichiarata senza finestre ma non è una libreria")

set(errori "")
set(numero 0)
foreach(caso IN LISTS casi)
    string(REPLACE "|" ";" campi "${caso}")
    list(GET campi 0 nome)
    list(GET campi 1 librerie)
    list(GET campi 2 atteso)
    math(EXPR numero "${numero} + 1")
    set(progetto "${LAVORO}/caso${numero}")
    file(REMOVE_RECURSE "${progetto}")
    string(REPLACE "\\n" "\n" librerie "${librerie}")
    file(WRITE "${progetto}/CMakeLists.txt"
        "cmake_minimum_required(VERSION 3.25)\nproject(caso LANGUAGES CXX)\ninclude(${MODULO})\n${qt_finto}\n"
        "${librerie}\nquotix_senza_finestre(a)\nquotix_controlla_senza_finestre()\n")
    # a link made from a sub-folder is recorded with a directory marker that the walk must see past
    file(WRITE "${progetto}/sotto/CMakeLists.txt" "target_link_libraries(a PUBLIC Qt6::Widgets)\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${progetto} -B ${progetto}/build -G Ninja
        RESULT_VARIABLE esito ERROR_VARIABLE messaggi OUTPUT_QUIET)
    string(REPLACE "\n" " " messaggi_riga "${messaggi}")
    string(REGEX REPLACE "[ ]+" " " messaggi_riga "${messaggi_riga}")
    if(atteso STREQUAL "")
        if(NOT esito EQUAL 0)
            list(APPEND errori "${nome}: fermato senza colpa\n${messaggi}")
        endif()
    else()
        string(FIND "${messaggi_riga}" "${atteso}" trovato)
        if(esito EQUAL 0)
            list(APPEND errori "${nome}: passato, atteso \"${atteso}\"")
        elseif(trovato EQUAL -1)
            list(APPEND errori "${nome}: fermato senza nominare \"${atteso}\"\n${messaggi}")
        endif()
    endif()
endforeach()

if(errori)
    list(JOIN errori "\n" elenco)
    message(FATAL_ERROR "${elenco}")
endif()
