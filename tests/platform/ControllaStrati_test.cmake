# Drives the platform's layering check on small trees made here, one per case: the check must pass on a
# tree that only includes downward and stop, naming the include at fault, on each kind of upward include.
#   cmake -DCONTROLLO=<ControllaStrati.cmake> -DLAVORO=<scratch folder> -P ControllaStrati_test.cmake
cmake_minimum_required(VERSION 3.25)
set(livelli "basso:0;medio1:1;medio2:1;alto:2")

# case name | file written in the tree | include it holds | expected fault ("" = the check passes)
set(casi
    "verso il basso|piattaforma/alto/Alto.cpp|Basso.h|"
    "stessa cartella|piattaforma/medio1/Medio1.cpp|Medio1.h|"
    "verso l'alto|piattaforma/basso/Basso.cpp|Alto.h|basso/Basso.cpp include alto/Alto.h"
    "stesso livello|piattaforma/medio1/Medio1.h|Medio2.h|medio1/Medio1.h include medio2/Medio2.h"
    "sottosistema sopra|piattaforma/medio2/Medio2.cpp|Finestra.h|medio2/Medio2.cpp include finestre/Finestra.h"
    "include con spazi|piattaforma/basso/Basso.h|Medio2.h|basso/Basso.h include medio2/Medio2.h"
    "servizio con un dialogo|servizi/Servizio.cpp|frmMsgCom.h|servizi/Servizio.cpp include frmMsgCom.h"
    "servizio con un widget|servizi/Servizio.h|QLineEdit|servizi/Servizio.h include QLineEdit"
    "servizio con i dialoghi reali|servizi/Servizio.cpp|DialoghiReali.h|servizi/Servizio.cpp include DialoghiReali.h"
    "servizio che chiede dal passaggio dei dialoghi|servizi/Servizio.cpp|Dialoghi.h|"
    "servizio senza finestre|servizi/Servizio.cpp|Basso.h|"
    "servizio con un altro servizio|servizi/Servizio.cpp|Modello.h|"
    "servizio con la parte a finestre di un sottosistema|servizi/Servizio.h|Finestra.h|servizi/Servizio.h include finestre/Finestra.h (un servizio non usa")

set(errori "")
set(numero 0)
foreach(caso IN LISTS casi)
    string(REPLACE "|" ";" campi "${caso}")
    list(GET campi 0 nome)
    list(GET campi 1 file_caso)
    list(GET campi 2 incluso)
    list(LENGTH campi quanti)
    set(atteso "")
    if(quanti GREATER 3)
        list(GET campi 3 atteso)
    endif()
    math(EXPR numero "${numero} + 1")
    set(albero "${LAVORO}/caso${numero}")
    file(REMOVE_RECURSE "${albero}")
    foreach(h basso/Basso medio1/Medio1 medio2/Medio2 alto/Alto)
        file(WRITE "${albero}/piattaforma/${h}.h" "#pragma once\n")
    endforeach()
    file(WRITE "${albero}/finestre/Finestra.h" "#pragma once\n")
    file(WRITE "${albero}/servizi/Modello.h" "#pragma once\n")
    if(nome STREQUAL "include con spazi")
        file(APPEND "${albero}/${file_caso}" "  #  include \"${incluso}\" // commento\n")
    else()
        file(APPEND "${albero}/${file_caso}" "#include <QString>\n#include \"${incluso}\"\n")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DRADICE=${albero}/piattaforma -DSORGENTI=${albero} "-DLIVELLI=${livelli}"
            -DSENZA_FINESTRE=servizi -P ${CONTROLLO}
        RESULT_VARIABLE esito ERROR_VARIABLE messaggi OUTPUT_QUIET)
    if(atteso STREQUAL "")
        if(NOT esito EQUAL 0)
            list(APPEND errori "${nome}: fermato senza colpa\n${messaggi}")
        endif()
    else()
        string(REPLACE "\n" " " messaggi_riga "${messaggi}")
        string(REGEX REPLACE "[ ]+" " " messaggi_riga "${messaggi_riga}")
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
