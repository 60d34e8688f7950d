-- Quotix company database, SQLite.
-- Written by quotix-schema from the table description in schema/: do not edit.

CREATE TABLE Monete (
    Moneta VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Moneta) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    NumDec SMALLINT,
    NumDecGest SMALLINT,
    Operatore VARCHAR(1) COLLATE NOCASE CHECK (length(Operatore) <= 1),
    Cee VARCHAR(1) COLLATE NOCASE CHECK (length(Cee) <= 1),
    Cambio DOUBLE,
    PRIMARY KEY (Moneta)
);

CREATE TABLE ArrotLire (
    FinoA DOUBLE NOT NULL,
    ValArrot DOUBLE,
    TipoArrot VARCHAR(10) COLLATE NOCASE CHECK (length(TipoArrot) <= 10),
    PRIMARY KEY (FinoA)
);

CREATE TABLE ArrotEuro (
    FinoA DOUBLE NOT NULL,
    ValArrot DOUBLE,
    TipoArrot VARCHAR(10) COLLATE NOCASE CHECK (length(TipoArrot) <= 10),
    PRIMARY KEY (FinoA)
);

CREATE TABLE TabIva (
    Iva VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Iva) <= 10),
    Descrizione VARCHAR(200) CHECK (length(Descrizione) <= 200),
    DescrizioneBreve VARCHAR(40) CHECK (length(DescrizioneBreve) <= 40),
    DescrMemo TEXT,
    Aliquota DOUBLE,
    TipoIva VARCHAR(1) COLLATE NOCASE CHECK (length(TipoIva) <= 1),
    ApplBolloEse VARCHAR(1) COLLATE NOCASE CHECK (length(ApplBolloEse) <= 1),
    PRIMARY KEY (Iva)
);

CREATE TABLE PagTipi (
    PagTipo VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(PagTipo) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    TipoEffetto VARCHAR(1) COLLATE NOCASE CHECK (length(TipoEffetto) <= 1),
    AddBolli VARCHAR(1) COLLATE NOCASE CHECK (length(AddBolli) <= 1),
    PRIMARY KEY (PagTipo)
);

CREATE TABLE Pagamenti (
    Pagamento VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Pagamento) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    PagTipo VARCHAR(10) COLLATE NOCASE CHECK (length(PagTipo) <= 10),
    Decorrenza VARCHAR(1) COLLATE NOCASE CHECK (length(Decorrenza) <= 1),
    Periodicita VARCHAR(1) COLLATE NOCASE CHECK (length(Periodicita) <= 1),
    NumScad SMALLINT,
    TrattamIva VARCHAR(1) COLLATE NOCASE CHECK (length(TrattamIva) <= 1),
    GiornoFisso SMALLINT,
    NumGGMM SMALLINT,
    Sconto VARCHAR(40) COLLATE NOCASE CHECK (length(Sconto) <= 40),
    Periodo1 SMALLINT,
    Percentuale1 DOUBLE,
    Periodo2 SMALLINT,
    Percentuale2 DOUBLE,
    Periodo3 SMALLINT,
    Percentuale3 DOUBLE,
    Periodo4 SMALLINT,
    Percentuale4 DOUBLE,
    Periodo5 SMALLINT,
    Percentuale5 DOUBLE,
    Periodo6 SMALLINT,
    Percentuale6 DOUBLE,
    Periodo7 SMALLINT,
    Percentuale7 DOUBLE,
    Periodo8 SMALLINT,
    Percentuale8 DOUBLE,
    Periodo9 SMALLINT,
    Percentuale9 DOUBLE,
    Periodo10 SMALLINT,
    Percentuale10 DOUBLE,
    Periodo11 SMALLINT,
    Percentuale11 DOUBLE,
    Periodo12 SMALLINT,
    Percentuale12 DOUBLE,
    PRIMARY KEY (Pagamento)
);

CREATE TABLE Spese (
    Spesa VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Spesa) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    SoggRitAcc VARCHAR(1) COLLATE NOCASE CHECK (length(SoggRitAcc) <= 1),
    Iva VARCHAR(10) COLLATE NOCASE CHECK (length(Iva) <= 10),
    Percentuale DOUBLE,
    Importo NUMERIC(19,4),
    ImportoMax NUMERIC(19,4),
    ImportoMin NUMERIC(19,4),
    ImportoLire NUMERIC(19,4),
    ImportoMaxLire NUMERIC(19,4),
    ImportoMinLire NUMERIC(19,4),
    Moneta VARCHAR(10) COLLATE NOCASE CHECK (length(Moneta) <= 10),
    Standard VARCHAR(1) COLLATE NOCASE CHECK (length(Standard) <= 1),
    CassaPrev VARCHAR(1) COLLATE NOCASE CHECK (length(CassaPrev) <= 1),
    TipoAddebito VARCHAR(1) COLLATE NOCASE CHECK (length(TipoAddebito) <= 1),
    RifStampa SMALLINT,
    AddebitoIva VARCHAR(1) COLLATE NOCASE CHECK (length(AddebitoIva) <= 1),
    SoggScontoPagam VARCHAR(1) COLLATE NOCASE CHECK (length(SoggScontoPagam) <= 1),
    GruppoVen VARCHAR(2) COLLATE NOCASE CHECK (length(GruppoVen) <= 2),
    MastroVen VARCHAR(2) COLLATE NOCASE CHECK (length(MastroVen) <= 2),
    ContoVen VARCHAR(10) COLLATE NOCASE CHECK (length(ContoVen) <= 10),
    Gruppo VARCHAR(2) COLLATE NOCASE CHECK (length(Gruppo) <= 2),
    Mastro VARCHAR(2) COLLATE NOCASE CHECK (length(Mastro) <= 2),
    Conto VARCHAR(10) COLLATE NOCASE CHECK (length(Conto) <= 10),
    PRIMARY KEY (Spesa)
);

CREATE TABLE TaBolli (
    Codice VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Codice) <= 10),
    CodEseBollo VARCHAR(10) COLLATE NOCASE CHECK (length(CodEseBollo) <= 10),
    GruppoBol VARCHAR(2) COLLATE NOCASE CHECK (length(GruppoBol) <= 2),
    MastroBol VARCHAR(2) COLLATE NOCASE CHECK (length(MastroBol) <= 2),
    ContoBol VARCHAR(10) COLLATE NOCASE CHECK (length(ContoBol) <= 10),
    PercBolloTratte DOUBLE,
    MaxNoBollo NUMERIC(19,4),
    MaxNoBolloLire NUMERIC(19,4),
    BolloEsente NUMERIC(19,4),
    BolloEsenteLire NUMERIC(19,4),
    Arrotond NUMERIC(19,4),
    ArrotondLire NUMERIC(19,4),
    Bollo NUMERIC(19,4),
    Sca1BolRB NUMERIC(19,4),
    Bollo1RB NUMERIC(19,4),
    Sca1BolRBLire NUMERIC(19,4),
    Bollo1RBLire NUMERIC(19,4),
    Sca2BolRB NUMERIC(19,4),
    Bollo2RB NUMERIC(19,4),
    Sca2BolRBLire NUMERIC(19,4),
    Bollo2RBLire NUMERIC(19,4),
    Sca3BolRB NUMERIC(19,4),
    Bollo3RB NUMERIC(19,4),
    Sca3BolRBLire NUMERIC(19,4),
    Bollo3RBLire NUMERIC(19,4),
    Sca4BolRB NUMERIC(19,4),
    Bollo4RB NUMERIC(19,4),
    Sca4BolRBLire NUMERIC(19,4),
    Bollo4RBLire NUMERIC(19,4),
    Sca5BolRB NUMERIC(19,4),
    Bollo5RB NUMERIC(19,4),
    Sca5BolRBLire NUMERIC(19,4),
    Bollo5RBLire NUMERIC(19,4),
    PRIMARY KEY (Codice)
);

CREATE TABLE Stati (
    Stato VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Stato) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    Cee VARCHAR(1) COLLATE NOCASE CHECK (length(Cee) <= 1),
    Iso VARCHAR(2) COLLATE NOCASE CHECK (length(Iso) <= 2),
    PRIMARY KEY (Stato)
);

CREATE TABLE Zona (
    Zona VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Zona) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    Sconto NUMERIC(19,4),
    ScontoLire NUMERIC(19,4),
    PRIMARY KEY (Zona)
);

CREATE TABLE Agenti (
    Agente VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Agente) <= 10),
    RagSoc VARCHAR(100) CHECK (length(RagSoc) <= 100),
    Provv DOUBLE,
    TipoProvv VARCHAR(1) COLLATE NOCASE CHECK (length(TipoProvv) <= 1),
    PRIMARY KEY (Agente)
);

CREATE TABLE PianoConti (
    Gruppo VARCHAR(2) COLLATE NOCASE NOT NULL CHECK (length(Gruppo) <= 2),
    Mastro VARCHAR(2) COLLATE NOCASE NOT NULL CHECK (length(Mastro) <= 2),
    Conto VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Conto) <= 10),
    Tipo VARCHAR(1) COLLATE NOCASE CHECK (length(Tipo) <= 1),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    RagSoc VARCHAR(100) CHECK (length(RagSoc) <= 100),
    Ragsoc2 VARCHAR(100) CHECK (length(Ragsoc2) <= 100),
    Indirizzo VARCHAR(100) CHECK (length(Indirizzo) <= 100),
    CAP VARCHAR(10) CHECK (length(CAP) <= 10),
    Localita VARCHAR(100) CHECK (length(Localita) <= 100),
    Pr VARCHAR(10) CHECK (length(Pr) <= 10),
    Stato VARCHAR(10) COLLATE NOCASE CHECK (length(Stato) <= 10),
    PartIva VARCHAR(20) COLLATE NOCASE CHECK (length(PartIva) <= 20),
    CodFisc VARCHAR(20) COLLATE NOCASE CHECK (length(CodFisc) <= 20),
    Telefono VARCHAR(40) CHECK (length(Telefono) <= 40),
    Categoria VARCHAR(10) COLLATE NOCASE CHECK (length(Categoria) <= 10),
    Listino VARCHAR(10) COLLATE NOCASE CHECK (length(Listino) <= 10),
    Pagamento VARCHAR(10) COLLATE NOCASE CHECK (length(Pagamento) <= 10),
    Pagamento2 VARCHAR(10) COLLATE NOCASE CHECK (length(Pagamento2) <= 10),
    Banca VARCHAR(10) COLLATE NOCASE CHECK (length(Banca) <= 10),
    Zona VARCHAR(10) COLLATE NOCASE CHECK (length(Zona) <= 10),
    Agente1 VARCHAR(10) COLLATE NOCASE CHECK (length(Agente1) <= 10),
    Agente2 VARCHAR(10) COLLATE NOCASE CHECK (length(Agente2) <= 10),
    Provv1 DOUBLE,
    Provv2 DOUBLE,
    TipoProvv VARCHAR(1) COLLATE NOCASE CHECK (length(TipoProvv) <= 1),
    TipoProvv2 VARCHAR(1) COLLATE NOCASE CHECK (length(TipoProvv2) <= 1),
    Sconto VARCHAR(40) COLLATE NOCASE CHECK (length(Sconto) <= 40),
    Spesa VARCHAR(10) COLLATE NOCASE CHECK (length(Spesa) <= 10),
    CassaPrev VARCHAR(1) COLLATE NOCASE CHECK (length(CassaPrev) <= 1),
    DicIntenti VARCHAR(1) COLLATE NOCASE CHECK (length(DicIntenti) <= 1),
    PdcClasseAttr VARCHAR(10) COLLATE NOCASE CHECK (length(PdcClasseAttr) <= 10),
    RagOrd VARCHAR(1) COLLATE NOCASE CHECK (length(RagOrd) <= 1),
    Iva VARCHAR(10) COLLATE NOCASE CHECK (length(Iva) <= 10),
    IvaSosp VARCHAR(1) COLLATE NOCASE CHECK (length(IvaSosp) <= 1),
    Lingua VARCHAR(10) COLLATE NOCASE CHECK (length(Lingua) <= 10),
    Resa VARCHAR(10) COLLATE NOCASE CHECK (length(Resa) <= 10),
    Vettore VARCHAR(10) COLLATE NOCASE CHECK (length(Vettore) <= 10),
    IndSped VARCHAR(10) COLLATE NOCASE CHECK (length(IndSped) <= 10),
    NoteCF TEXT,
    Fido NUMERIC(19,4),
    Rischio NUMERIC(19,4),
    AbilCliente VARCHAR(1) COLLATE NOCASE CHECK (length(AbilCliente) <= 1),
    DataChiu DATE,
    GruppoContr VARCHAR(2) COLLATE NOCASE CHECK (length(GruppoContr) <= 2),
    MastroContr VARCHAR(2) COLLATE NOCASE CHECK (length(MastroContr) <= 2),
    ContoContr VARCHAR(10) COLLATE NOCASE CHECK (length(ContoContr) <= 10),
    MeseNoEf1 SMALLINT,
    MeseNoEf2 SMALLINT,
    GioMesSucc1 SMALLINT,
    GioMesSucc2 SMALLINT,
    PercRitAcc DOUBLE,
    Bolli VARCHAR(1) COLLATE NOCASE CHECK (length(Bolli) <= 1),
    RagRb VARCHAR(1) COLLATE NOCASE CHECK (length(RagRb) <= 1),
    SpeseBan VARCHAR(1) COLLATE NOCASE CHECK (length(SpeseBan) <= 1),
    PRIMARY KEY (Gruppo, Mastro, Conto)
);

CREATE TABLE Banche (
    Banca VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Banca) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    PRIMARY KEY (Banca)
);

CREATE TABLE Vettori (
    Vettore VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Vettore) <= 10),
    RagSoc VARCHAR(100) CHECK (length(RagSoc) <= 100),
    Indirizzo VARCHAR(100) CHECK (length(Indirizzo) <= 100),
    CAP VARCHAR(10) CHECK (length(CAP) <= 10),
    Localita VARCHAR(100) CHECK (length(Localita) <= 100),
    Pr VARCHAR(10) CHECK (length(Pr) <= 10),
    PRIMARY KEY (Vettore)
);

CREATE TABLE Trasporti (
    Trasporto VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Trasporto) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    PRIMARY KEY (Trasporto)
);

CREATE TABLE Rese (
    Resa VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Resa) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    PRIMARY KEY (Resa)
);

CREATE TABLE Lingue (
    Lingua VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Lingua) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    PRIMARY KEY (Lingua)
);

CREATE TABLE Magazzini (
    Magazzino VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Magazzino) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    PRIMARY KEY (Magazzino)
);

CREATE TABLE Articoli (
    Articolo VARCHAR(30) COLLATE NOCASE NOT NULL CHECK (length(Articolo) <= 30),
    Descrizione VARCHAR(200) CHECK (length(Descrizione) <= 200),
    BarCode VARCHAR(30) COLLATE NOCASE CHECK (length(BarCode) <= 30),
    ArtUM VARCHAR(10) COLLATE NOCASE CHECK (length(ArtUM) <= 10),
    ArtUMAcq VARCHAR(10) COLLATE NOCASE CHECK (length(ArtUMAcq) <= 10),
    FatConAcq DOUBLE,
    ArtUMVen VARCHAR(10) COLLATE NOCASE CHECK (length(ArtUMVen) <= 10),
    FatConVen DOUBLE,
    LivGruppo1 VARCHAR(10) COLLATE NOCASE CHECK (length(LivGruppo1) <= 10),
    LivGruppo2 VARCHAR(10) COLLATE NOCASE CHECK (length(LivGruppo2) <= 10),
    IvaVendite VARCHAR(10) COLLATE NOCASE CHECK (length(IvaVendite) <= 10),
    IvaAcquisti VARCHAR(10) COLLATE NOCASE CHECK (length(IvaAcquisti) <= 10),
    FlagLivLis SMALLINT,
    Sconto VARCHAR(40) COLLATE NOCASE CHECK (length(Sconto) <= 40),
    Provvigione DOUBLE,
    PezziPerConf DOUBLE,
    ArtGruppo VARCHAR(10) COLLATE NOCASE CHECK (length(ArtGruppo) <= 10),
    ArtSottoGru VARCHAR(10) COLLATE NOCASE CHECK (length(ArtSottoGru) <= 10),
    DesLunga TEXT,
    Segnalazione VARCHAR(100) CHECK (length(Segnalazione) <= 100),
    Settore VARCHAR(10) COLLATE NOCASE CHECK (length(Settore) <= 10),
    TempoConsegna VARCHAR(100) CHECK (length(TempoConsegna) <= 100),
    ArtClasseAttr1 VARCHAR(10) COLLATE NOCASE CHECK (length(ArtClasseAttr1) <= 10),
    ArtClasseAttr2 VARCHAR(10) COLLATE NOCASE CHECK (length(ArtClasseAttr2) <= 10),
    ArtClasseAttr3 VARCHAR(10) COLLATE NOCASE CHECK (length(ArtClasseAttr3) <= 10),
    ArtClasseAttr4 VARCHAR(10) COLLATE NOCASE CHECK (length(ArtClasseAttr4) <= 10),
    ArtRAEE VARCHAR(30) COLLATE NOCASE CHECK (length(ArtRAEE) <= 30),
    Cauzione VARCHAR(1) COLLATE NOCASE CHECK (length(Cauzione) <= 1),
    GruppoMerVen VARCHAR(2) COLLATE NOCASE CHECK (length(GruppoMerVen) <= 2),
    MastroMerVen VARCHAR(2) COLLATE NOCASE CHECK (length(MastroMerVen) <= 2),
    ContoMerVen VARCHAR(10) COLLATE NOCASE CHECK (length(ContoMerVen) <= 10),
    PRIMARY KEY (Articolo)
);

CREATE TABLE Listini (
    Listino VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Listino) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    Moneta VARCHAR(10) COLLATE NOCASE CHECK (length(Moneta) <= 10),
    Ivato VARCHAR(1) COLLATE NOCASE CHECK (length(Ivato) <= 1),
    ScoSomSost VARCHAR(1) COLLATE NOCASE CHECK (length(ScoSomSost) <= 1),
    Sconto VARCHAR(40) COLLATE NOCASE CHECK (length(Sconto) <= 40),
    PRIMARY KEY (Listino)
);

CREATE TABLE ArtListini (
    Articolo VARCHAR(30) COLLATE NOCASE NOT NULL CHECK (length(Articolo) <= 30),
    Listino VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Listino) <= 10),
    Livello1 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello2) <= 20),
    DataInizio DATE NOT NULL,
    Prezzo NUMERIC(19,4),
    PrezzoLire NUMERIC(19,4),
    ScoSomSost VARCHAR(1) COLLATE NOCASE CHECK (length(ScoSomSost) <= 1),
    Sconto VARCHAR(40) COLLATE NOCASE CHECK (length(Sconto) <= 40),
    PRIMARY KEY (Articolo, Listino, Livello1, Livello2, DataInizio)
);

CREATE TABLE ArtLisPromozioni (
    Articolo VARCHAR(30) COLLATE NOCASE NOT NULL CHECK (length(Articolo) <= 30),
    Listino VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Listino) <= 10),
    Livello1 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello2) <= 20),
    DataInizioProm DATE NOT NULL,
    DataFineProm DATE,
    ScontoClie VARCHAR(1) COLLATE NOCASE CHECK (length(ScontoClie) <= 1),
    PrezzoProm NUMERIC(19,4),
    PrezzoLireProm NUMERIC(19,4),
    MessProm VARCHAR(200) CHECK (length(MessProm) <= 200),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    PRIMARY KEY (Articolo, Listino, Livello1, Livello2, DataInizioProm)
);

CREATE TABLE ArticoliFor (
    Articolo VARCHAR(30) COLLATE NOCASE NOT NULL CHECK (length(Articolo) <= 30),
    Livello1 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello2) <= 20),
    GruppoFor VARCHAR(2) COLLATE NOCASE NOT NULL CHECK (length(GruppoFor) <= 2),
    MastroFor VARCHAR(2) COLLATE NOCASE NOT NULL CHECK (length(MastroFor) <= 2),
    ContoFor VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(ContoFor) <= 10),
    UltUM VARCHAR(10) COLLATE NOCASE CHECK (length(UltUM) <= 10),
    Moneta VARCHAR(10) COLLATE NOCASE CHECK (length(Moneta) <= 10),
    CostoUltimo NUMERIC(19,4),
    PRIMARY KEY (Articolo, Livello1, Livello2, GruppoFor, MastroFor, ContoFor)
);

CREATE TABLE ArticoliCosti (
    Anno SMALLINT NOT NULL,
    Articolo VARCHAR(30) COLLATE NOCASE NOT NULL CHECK (length(Articolo) <= 30),
    Livello1 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello2) <= 20),
    CostoUltimo NUMERIC(19,4),
    CostoUltimoLire NUMERIC(19,4),
    MedioPonderale NUMERIC(19,4),
    MedioPonderaleLire NUMERIC(19,4),
    PRIMARY KEY (Anno, Articolo, Livello1, Livello2)
);

CREATE TABLE ArticoliProg (
    Anno SMALLINT NOT NULL,
    Articolo VARCHAR(30) COLLATE NOCASE NOT NULL CHECK (length(Articolo) <= 30),
    Magazzino VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Magazzino) <= 10),
    Livello1 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello2) <= 20),
    QtaIniziale DOUBLE,
    QtaCarico DOUBLE,
    QtaSCarico DOUBLE,
    QtaOrdFor DOUBLE,
    QtaImpCli DOUBLE,
    PRIMARY KEY (Anno, Articolo, Magazzino, Livello1, Livello2)
);

CREATE TABLE ScoQua (
    Articolo VARCHAR(30) COLLATE NOCASE NOT NULL CHECK (length(Articolo) <= 30),
    Gruppo VARCHAR(2) COLLATE NOCASE NOT NULL CHECK (length(Gruppo) <= 2),
    Mastro VARCHAR(2) COLLATE NOCASE NOT NULL CHECK (length(Mastro) <= 2),
    Conto VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Conto) <= 10),
    Tipo VARCHAR(1) COLLATE NOCASE NOT NULL CHECK (length(Tipo) <= 1),
    Categoria VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Categoria) <= 10),
    ArtGruppo VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(ArtGruppo) <= 10),
    ArtsottoGru VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(ArtsottoGru) <= 10),
    DaQuantita DOUBLE NOT NULL,
    Sconto VARCHAR(40) COLLATE NOCASE CHECK (length(Sconto) <= 40),
    Prezzo NUMERIC(19,4),
    PrezzoLire NUMERIC(19,4),
    ScoTabSost VARCHAR(1) COLLATE NOCASE CHECK (length(ScoTabSost) <= 1),
    ScoCliSost VARCHAR(1) COLLATE NOCASE CHECK (length(ScoCliSost) <= 1),
    PercRidProvv DOUBLE,
    PRIMARY KEY (Articolo, Gruppo, Mastro, Conto, Tipo, Categoria, ArtGruppo, ArtsottoGru, DaQuantita)
);

CREATE TABLE Sconti (
    Articolo VARCHAR(30) COLLATE NOCASE NOT NULL CHECK (length(Articolo) <= 30),
    Gruppo VARCHAR(2) COLLATE NOCASE NOT NULL CHECK (length(Gruppo) <= 2),
    Mastro VARCHAR(2) COLLATE NOCASE NOT NULL CHECK (length(Mastro) <= 2),
    Conto VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Conto) <= 10),
    Tipo VARCHAR(1) COLLATE NOCASE NOT NULL CHECK (length(Tipo) <= 1),
    Categoria VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(Categoria) <= 10),
    ArtGruppo VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(ArtGruppo) <= 10),
    ArtsottoGru VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(ArtsottoGru) <= 10),
    Sconto VARCHAR(40) COLLATE NOCASE CHECK (length(Sconto) <= 40),
    Prezzo NUMERIC(19,4),
    PrezzoLire NUMERIC(19,4),
    SommaSost VARCHAR(1) COLLATE NOCASE CHECK (length(SommaSost) <= 1),
    PercRidProvv DOUBLE,
    PRIMARY KEY (Articolo, Gruppo, Mastro, Conto, Tipo, Categoria, ArtGruppo, ArtsottoGru)
);

CREATE TABLE ScontiProvv (
    APartireDa DOUBLE NOT NULL,
    PercRidProvv DOUBLE,
    PRIMARY KEY (APartireDa)
);

CREATE TABLE LivGruppi (
    LivGruppo VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(LivGruppo) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    PRIMARY KEY (LivGruppo)
);

CREATE TABLE Livelli (
    Livello VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello) <= 20),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    PRIMARY KEY (Livello)
);

CREATE TABLE LivComp (
    LivGruppo VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(LivGruppo) <= 10),
    Livello VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello) <= 20),
    Ordine SMALLINT,
    PRIMARY KEY (LivGruppo, Livello)
);

CREATE TABLE QuotixTest (
    Anno SMALLINT NOT NULL,
    NumRif INTEGER NOT NULL,
    DataRif DATE,
    PrevAperto VARCHAR(1) COLLATE NOCASE CHECK (length(PrevAperto) <= 1),
    FattDocumento VARCHAR(10) COLLATE NOCASE CHECK (length(FattDocumento) <= 10),
    NumDoc INTEGER,
    DataDoc DATE,
    Stato VARCHAR(1) COLLATE NOCASE CHECK (length(Stato) <= 1),
    GruppoCli VARCHAR(2) COLLATE NOCASE CHECK (length(GruppoCli) <= 2),
    MastroCli VARCHAR(2) COLLATE NOCASE CHECK (length(MastroCli) <= 2),
    ContoCli VARCHAR(10) COLLATE NOCASE CHECK (length(ContoCli) <= 10),
    Tipo VARCHAR(1) COLLATE NOCASE CHECK (length(Tipo) <= 1),
    RagSocCli VARCHAR(100) CHECK (length(RagSocCli) <= 100),
    RagSocCli2 VARCHAR(100) CHECK (length(RagSocCli2) <= 100),
    Indirizzo VARCHAR(100) CHECK (length(Indirizzo) <= 100),
    Localita VARCHAR(100) CHECK (length(Localita) <= 100),
    PartIva VARCHAR(20) COLLATE NOCASE CHECK (length(PartIva) <= 20),
    Telefono VARCHAR(40) CHECK (length(Telefono) <= 40),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    RifCli VARCHAR(100) CHECK (length(RifCli) <= 100),
    Iva VARCHAR(10) COLLATE NOCASE CHECK (length(Iva) <= 10),
    IvaSosp VARCHAR(1) COLLATE NOCASE CHECK (length(IvaSosp) <= 1),
    Listino VARCHAR(10) COLLATE NOCASE CHECK (length(Listino) <= 10),
    PrezziIvati VARCHAR(1) COLLATE NOCASE CHECK (length(PrezziIvati) <= 1),
    Moneta VARCHAR(10) COLLATE NOCASE CHECK (length(Moneta) <= 10),
    Cambio DOUBLE,
    Pagamento VARCHAR(10) COLLATE NOCASE CHECK (length(Pagamento) <= 10),
    RagOrd VARCHAR(1) COLLATE NOCASE CHECK (length(RagOrd) <= 1),
    Banca VARCHAR(10) COLLATE NOCASE CHECK (length(Banca) <= 10),
    Acconto NUMERIC(19,4),
    ScontoCli VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoCli) <= 40),
    ScontoPag VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoPag) <= 40),
    ScoPagSuDett VARCHAR(1) COLLATE NOCASE CHECK (length(ScoPagSuDett) <= 1),
    PrezzoOrd VARCHAR(1) COLLATE NOCASE CHECK (length(PrezzoOrd) <= 1),
    MagazzProv VARCHAR(10) COLLATE NOCASE CHECK (length(MagazzProv) <= 10),
    ValOfferta VARCHAR(100) CHECK (length(ValOfferta) <= 100),
    ConsTotale VARCHAR(1) COLLATE NOCASE CHECK (length(ConsTotale) <= 1),
    DataCons DATE,
    MagazzDest VARCHAR(20) COLLATE NOCASE CHECK (length(MagazzDest) <= 20),
    TipoProvv VARCHAR(1) COLLATE NOCASE CHECK (length(TipoProvv) <= 1),
    TipoProvv2 VARCHAR(1) COLLATE NOCASE CHECK (length(TipoProvv2) <= 1),
    Agente1 VARCHAR(10) COLLATE NOCASE CHECK (length(Agente1) <= 10),
    PercProvv1 DOUBLE,
    Agente2 VARCHAR(10) COLLATE NOCASE CHECK (length(Agente2) <= 10),
    PercProvv2 DOUBLE,
    Lingua VARCHAR(10) COLLATE NOCASE CHECK (length(Lingua) <= 10),
    NumNota1 VARCHAR(10) COLLATE NOCASE CHECK (length(NumNota1) <= 10),
    NumNota2 VARCHAR(10) COLLATE NOCASE CHECK (length(NumNota2) <= 10),
    NumNota3 VARCHAR(10) COLLATE NOCASE CHECK (length(NumNota3) <= 10),
    IndSped VARCHAR(10) COLLATE NOCASE CHECK (length(IndSped) <= 10),
    RagSoc VARCHAR(100) CHECK (length(RagSoc) <= 100),
    RagSoc2 VARCHAR(100) CHECK (length(RagSoc2) <= 100),
    IndirizzoSped VARCHAR(100) CHECK (length(IndirizzoSped) <= 100),
    CAPSped VARCHAR(10) CHECK (length(CAPSped) <= 10),
    LocalitaSped VARCHAR(100) CHECK (length(LocalitaSped) <= 100),
    PrSped VARCHAR(10) CHECK (length(PrSped) <= 10),
    StatoSped VARCHAR(40) CHECK (length(StatoSped) <= 40),
    Resa VARCHAR(10) COLLATE NOCASE CHECK (length(Resa) <= 10),
    DescResa VARCHAR(100) CHECK (length(DescResa) <= 100),
    Trasporto VARCHAR(10) COLLATE NOCASE CHECK (length(Trasporto) <= 10),
    DescTrasporto VARCHAR(100) CHECK (length(DescTrasporto) <= 100),
    Vettore VARCHAR(10) COLLATE NOCASE CHECK (length(Vettore) <= 10),
    RagSocVett VARCHAR(100) CHECK (length(RagSocVett) <= 100),
    IndirizzoVett VARCHAR(100) CHECK (length(IndirizzoVett) <= 100),
    CAPVett VARCHAR(10) CHECK (length(CAPVett) <= 10),
    LocalitaVett VARCHAR(100) CHECK (length(LocalitaVett) <= 100),
    PrVett VARCHAR(10) CHECK (length(PrVett) <= 10),
    Nota TEXT,
    StampoNota VARCHAR(1) COLLATE NOCASE CHECK (length(StampoNota) <= 1),
    EvasioneNota VARCHAR(1) COLLATE NOCASE CHECK (length(EvasioneNota) <= 1),
    Interno VARCHAR(1) COLLATE NOCASE CHECK (length(Interno) <= 1),
    Provenienza VARCHAR(100) CHECK (length(Provenienza) <= 100),
    LiberoTest1 VARCHAR(100) CHECK (length(LiberoTest1) <= 100),
    LiberoTest2 VARCHAR(100) CHECK (length(LiberoTest2) <= 100),
    LiberoTest3 VARCHAR(100) CHECK (length(LiberoTest3) <= 100),
    LiberoTest4 VARCHAR(100) CHECK (length(LiberoTest4) <= 100),
    PercRitAcc DOUBLE,
    ImponRitAcc NUMERIC(19,4),
    TotMerce NUMERIC(19,4),
    TotSpese NUMERIC(19,4),
    TotIva NUMERIC(19,4),
    TotDocum NUMERIC(19,4),
    TotImpon NUMERIC(19,4),
    DescPers1 VARCHAR(100) CHECK (length(DescPers1) <= 100),
    DescPers2 VARCHAR(100) CHECK (length(DescPers2) <= 100),
    DescPers3 VARCHAR(100) CHECK (length(DescPers3) <= 100),
    Contratto VARCHAR(20) COLLATE NOCASE CHECK (length(Contratto) <= 20),
    CIG VARCHAR(20) COLLATE NOCASE CHECK (length(CIG) <= 20),
    CUP VARCHAR(20) COLLATE NOCASE CHECK (length(CUP) <= 20),
    PdcDicIntenti VARCHAR(20) COLLATE NOCASE CHECK (length(PdcDicIntenti) <= 20),
    PRIMARY KEY (Anno, NumRif)
);

CREATE TABLE QuotixDett (
    Anno SMALLINT NOT NULL,
    NumRif INTEGER NOT NULL,
    RigDet INTEGER NOT NULL,
    RigLiv INTEGER,
    Articolo VARCHAR(30) COLLATE NOCASE CHECK (length(Articolo) <= 30),
    TipoRiga VARCHAR(1) COLLATE NOCASE CHECK (length(TipoRiga) <= 1),
    Descrizione VARCHAR(200) CHECK (length(Descrizione) <= 200),
    Comando VARCHAR(20) COLLATE NOCASE CHECK (length(Comando) <= 20),
    Qta DOUBLE,
    Colli INTEGER,
    ValUnitario DOUBLE,
    ValTotale DOUBLE,
    ValLire DOUBLE,
    ValEuro DOUBLE,
    FlScontoPag VARCHAR(1) COLLATE NOCASE CHECK (length(FlScontoPag) <= 1),
    ScontoTot VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoTot) <= 40),
    ScontoTab VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoTab) <= 40),
    ScontoCli VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoCli) <= 40),
    ScontoArt VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoArt) <= 40),
    ScontoQuant VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoQuant) <= 40),
    Iva VARCHAR(10) COLLATE NOCASE CHECK (length(Iva) <= 10),
    UM VARCHAR(10) COLLATE NOCASE CHECK (length(UM) <= 10),
    FatCon DOUBLE,
    GruppoVen VARCHAR(2) COLLATE NOCASE CHECK (length(GruppoVen) <= 2),
    MastroVen VARCHAR(2) COLLATE NOCASE CHECK (length(MastroVen) <= 2),
    ContoVen VARCHAR(10) COLLATE NOCASE CHECK (length(ContoVen) <= 10),
    CentroDiCosto VARCHAR(20) COLLATE NOCASE CHECK (length(CentroDiCosto) <= 20),
    Omaggio VARCHAR(1) COLLATE NOCASE CHECK (length(Omaggio) <= 1),
    Promozione VARCHAR(1) COLLATE NOCASE CHECK (length(Promozione) <= 1),
    PercProvv1 DOUBLE,
    PercProvv2 DOUBLE,
    BeneUsato VARCHAR(20) COLLATE NOCASE CHECK (length(BeneUsato) <= 20),
    DoveStampoDesLung SMALLINT,
    NotaSopraStamp VARCHAR(1) COLLATE NOCASE CHECK (length(NotaSopraStamp) <= 1),
    NotaSopra VARCHAR(1000) CHECK (length(NotaSopra) <= 1000),
    NotaSottoStamp VARCHAR(1) COLLATE NOCASE CHECK (length(NotaSottoStamp) <= 1),
    NotaSotto TEXT,
    FattDocumentoProv VARCHAR(10) COLLATE NOCASE CHECK (length(FattDocumentoProv) <= 10),
    AnnoRifProv SMALLINT,
    NumRifProv INTEGER,
    RigaRifProv INTEGER,
    QtaEvasa DOUBLE,
    DataCons DATE,
    StatoRiga VARCHAR(1) COLLATE NOCASE CHECK (length(StatoRiga) <= 1),
    CompGiornMens VARCHAR(1) COLLATE NOCASE CHECK (length(CompGiornMens) <= 1),
    DataCompDa DATE,
    DataCompA DATE,
    SoggRitAcc VARCHAR(1) COLLATE NOCASE CHECK (length(SoggRitAcc) <= 1),
    RigLivRAEE INTEGER,
    DescPers1 VARCHAR(100) CHECK (length(DescPers1) <= 100),
    DescPers2 VARCHAR(100) CHECK (length(DescPers2) <= 100),
    DescPers3 VARCHAR(100) CHECK (length(DescPers3) <= 100),
    DescPers4 VARCHAR(100) CHECK (length(DescPers4) <= 100),
    PRIMARY KEY (Anno, NumRif, RigDet)
);

CREATE TABLE QuotixDettApp (
    Anno SMALLINT NOT NULL,
    NumRif INTEGER NOT NULL,
    RigDet INTEGER NOT NULL,
    RigLiv INTEGER,
    Articolo VARCHAR(30) COLLATE NOCASE CHECK (length(Articolo) <= 30),
    TipoRiga VARCHAR(1) COLLATE NOCASE CHECK (length(TipoRiga) <= 1),
    Descrizione VARCHAR(200) CHECK (length(Descrizione) <= 200),
    Comando VARCHAR(20) COLLATE NOCASE CHECK (length(Comando) <= 20),
    Qta DOUBLE,
    Colli INTEGER,
    ValUnitario DOUBLE,
    ValTotale DOUBLE,
    ValLire DOUBLE,
    ValEuro DOUBLE,
    FlScontoPag VARCHAR(1) COLLATE NOCASE CHECK (length(FlScontoPag) <= 1),
    ScontoTot VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoTot) <= 40),
    ScontoTab VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoTab) <= 40),
    ScontoCli VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoCli) <= 40),
    ScontoArt VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoArt) <= 40),
    ScontoQuant VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoQuant) <= 40),
    Iva VARCHAR(10) COLLATE NOCASE CHECK (length(Iva) <= 10),
    UM VARCHAR(10) COLLATE NOCASE CHECK (length(UM) <= 10),
    FatCon DOUBLE,
    GruppoVen VARCHAR(2) COLLATE NOCASE CHECK (length(GruppoVen) <= 2),
    MastroVen VARCHAR(2) COLLATE NOCASE CHECK (length(MastroVen) <= 2),
    ContoVen VARCHAR(10) COLLATE NOCASE CHECK (length(ContoVen) <= 10),
    CentroDiCosto VARCHAR(20) COLLATE NOCASE CHECK (length(CentroDiCosto) <= 20),
    Omaggio VARCHAR(1) COLLATE NOCASE CHECK (length(Omaggio) <= 1),
    Promozione VARCHAR(1) COLLATE NOCASE CHECK (length(Promozione) <= 1),
    PercProvv1 DOUBLE,
    PercProvv2 DOUBLE,
    BeneUsato VARCHAR(20) COLLATE NOCASE CHECK (length(BeneUsato) <= 20),
    DoveStampoDesLung SMALLINT,
    NotaSopraStamp VARCHAR(1) COLLATE NOCASE CHECK (length(NotaSopraStamp) <= 1),
    NotaSopra VARCHAR(1000) CHECK (length(NotaSopra) <= 1000),
    NotaSottoStamp VARCHAR(1) COLLATE NOCASE CHECK (length(NotaSottoStamp) <= 1),
    NotaSotto TEXT,
    FattDocumentoProv VARCHAR(10) COLLATE NOCASE CHECK (length(FattDocumentoProv) <= 10),
    AnnoRifProv SMALLINT,
    NumRifProv INTEGER,
    RigaRifProv INTEGER,
    QtaEvasa DOUBLE,
    DataCons DATE,
    StatoRiga VARCHAR(1) COLLATE NOCASE CHECK (length(StatoRiga) <= 1),
    CompGiornMens VARCHAR(1) COLLATE NOCASE CHECK (length(CompGiornMens) <= 1),
    DataCompDa DATE,
    DataCompA DATE,
    SoggRitAcc VARCHAR(1) COLLATE NOCASE CHECK (length(SoggRitAcc) <= 1),
    RigLivRAEE INTEGER,
    DescPers1 VARCHAR(100) CHECK (length(DescPers1) <= 100),
    DescPers2 VARCHAR(100) CHECK (length(DescPers2) <= 100),
    DescPers3 VARCHAR(100) CHECK (length(DescPers3) <= 100),
    DescPers4 VARCHAR(100) CHECK (length(DescPers4) <= 100),
    PRIMARY KEY (Anno, NumRif, RigDet)
);

CREATE TABLE QuotixLiv (
    Anno SMALLINT NOT NULL,
    NumRif INTEGER NOT NULL,
    RigLiv INTEGER NOT NULL,
    Livello1 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello2) <= 20),
    RigLivOrig INTEGER,
    UM VARCHAR(10) COLLATE NOCASE CHECK (length(UM) <= 10),
    FatCon DOUBLE,
    Qta DOUBLE,
    QtaEvasa DOUBLE,
    ValUnitario DOUBLE,
    ValTotale DOUBLE,
    ScontoTot VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoTot) <= 40),
    FlagStato VARCHAR(1) COLLATE NOCASE CHECK (length(FlagStato) <= 1),
    ValLire DOUBLE,
    ValEuro DOUBLE,
    StatoRiga VARCHAR(1) COLLATE NOCASE CHECK (length(StatoRiga) <= 1),
    PRIMARY KEY (Anno, NumRif, RigLiv, Livello1, Livello2)
);

CREATE TABLE QuotixLivApp (
    Anno SMALLINT NOT NULL,
    NumRif INTEGER NOT NULL,
    RigLiv INTEGER NOT NULL,
    Livello1 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 VARCHAR(20) COLLATE NOCASE NOT NULL CHECK (length(Livello2) <= 20),
    RigLivOrig INTEGER,
    UM VARCHAR(10) COLLATE NOCASE CHECK (length(UM) <= 10),
    FatCon DOUBLE,
    Qta DOUBLE,
    QtaEvasa DOUBLE,
    ValUnitario DOUBLE,
    ValTotale DOUBLE,
    ScontoTot VARCHAR(40) COLLATE NOCASE CHECK (length(ScontoTot) <= 40),
    FlagStato VARCHAR(1) COLLATE NOCASE CHECK (length(FlagStato) <= 1),
    ValLire DOUBLE,
    ValEuro DOUBLE,
    StatoRiga VARCHAR(1) COLLATE NOCASE CHECK (length(StatoRiga) <= 1),
    PRIMARY KEY (Anno, NumRif, RigLiv, Livello1, Livello2)
);

CREATE TABLE QuotixSpese (
    Anno SMALLINT NOT NULL,
    NumRif INTEGER NOT NULL,
    Riga INTEGER NOT NULL,
    Spesa VARCHAR(10) COLLATE NOCASE CHECK (length(Spesa) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    Iva VARCHAR(10) COLLATE NOCASE CHECK (length(Iva) <= 10),
    Percentuale DOUBLE,
    Importo NUMERIC(19,4),
    ImportoMax NUMERIC(19,4),
    ImportoMin NUMERIC(19,4),
    SoggRitAcc VARCHAR(1) COLLATE NOCASE CHECK (length(SoggRitAcc) <= 1),
    SoggScontoPagam VARCHAR(1) COLLATE NOCASE CHECK (length(SoggScontoPagam) <= 1),
    GruppoVen VARCHAR(2) COLLATE NOCASE CHECK (length(GruppoVen) <= 2),
    MastroVen VARCHAR(2) COLLATE NOCASE CHECK (length(MastroVen) <= 2),
    ContoVen VARCHAR(10) COLLATE NOCASE CHECK (length(ContoVen) <= 10),
    CentroDiCosto VARCHAR(20) COLLATE NOCASE CHECK (length(CentroDiCosto) <= 20),
    PRIMARY KEY (Anno, NumRif, Riga)
);

CREATE TABLE LockGest (
    Tipo VARCHAR(2) COLLATE NOCASE NOT NULL CHECK (length(Tipo) <= 2),
    Anno SMALLINT NOT NULL,
    NumReg INTEGER NOT NULL,
    Utente VARCHAR(50) COLLATE NOCASE CHECK (length(Utente) <= 50),
    Stato VARCHAR(1) COLLATE NOCASE CHECK (length(Stato) <= 1),
    Ora DATETIME,
    Gestione VARCHAR(1) COLLATE NOCASE CHECK (length(Gestione) <= 1),
    Varie VARCHAR(255) CHECK (length(Varie) <= 255),
    PadreTipo VARCHAR(2) COLLATE NOCASE CHECK (length(PadreTipo) <= 2),
    PadreAnno SMALLINT,
    PadreNumReg INTEGER,
    PRIMARY KEY (Tipo, Anno, NumReg)
);

CREATE TABLE DocDaElab (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Utente VARCHAR(50) COLLATE NOCASE CHECK (length(Utente) <= 50),
    Programma VARCHAR(100) COLLATE NOCASE CHECK (length(Programma) <= 100),
    Anno SMALLINT,
    NumReg INTEGER,
    DataOraEvas DATETIME,
    Comando VARCHAR(1) COLLATE NOCASE CHECK (length(Comando) <= 1)
);

CREATE TABLE NumerPrev (
    Anno SMALLINT NOT NULL,
    Numero INTEGER,
    Data DATE,
    PRIMARY KEY (Anno)
);

CREATE TABLE FatAccum (
    FatAnno SMALLINT NOT NULL,
    FatNumRif INTEGER NOT NULL,
    Riga INTEGER NOT NULL,
    AnnoAcc SMALLINT,
    NumRifAcc INTEGER,
    Importo NUMERIC(19,4),
    PRIMARY KEY (FatAnno, FatNumRif, Riga)
);

CREATE TABLE FattDocumenti (
    FattDocumento VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(FattDocumento) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    Segno VARCHAR(1) COLLATE NOCASE CHECK (length(Segno) <= 1),
    RegimeMargine VARCHAR(1) COLLATE NOCASE CHECK (length(RegimeMargine) <= 1),
    TabSconti VARCHAR(1) COLLATE NOCASE CHECK (length(TabSconti) <= 1),
    Listino VARCHAR(10) COLLATE NOCASE CHECK (length(Listino) <= 10),
    Pagamento VARCHAR(10) COLLATE NOCASE CHECK (length(Pagamento) <= 10),
    MagCausale VARCHAR(10) COLLATE NOCASE CHECK (length(MagCausale) <= 10),
    PrezzoDDT VARCHAR(1) COLLATE NOCASE CHECK (length(PrezzoDDT) <= 1),
    GgScadCli SMALLINT,
    DoveStampoDesLung SMALLINT,
    PRIMARY KEY (FattDocumento)
);

CREATE TABLE MagCausali (
    MagCausale VARCHAR(10) COLLATE NOCASE NOT NULL CHECK (length(MagCausale) <= 10),
    Descrizione VARCHAR(100) CHECK (length(Descrizione) <= 100),
    QualeImporto VARCHAR(1) COLLATE NOCASE CHECK (length(QualeImporto) <= 1),
    PRIMARY KEY (MagCausale)
);

CREATE TABLE Scadenze (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    GruppoScad VARCHAR(2) COLLATE NOCASE CHECK (length(GruppoScad) <= 2),
    MastroScad VARCHAR(2) COLLATE NOCASE CHECK (length(MastroScad) <= 2),
    ContoScad VARCHAR(10) COLLATE NOCASE CHECK (length(ContoScad) <= 10),
    Tipo VARCHAR(1) COLLATE NOCASE CHECK (length(Tipo) <= 1),
    DataScad DATE,
    NumRegPag INTEGER,
    DataRegPag DATE,
    EntrataUscita VARCHAR(1) COLLATE NOCASE CHECK (length(EntrataUscita) <= 1),
    ImportoScadLire NUMERIC(19,4),
    ImportoScadEuro NUMERIC(19,4)
);
