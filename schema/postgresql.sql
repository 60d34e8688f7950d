-- Quotix company database, PostgreSQL.
-- Written by quotix-schema from the table description in schema/: do not edit.

CREATE EXTENSION IF NOT EXISTS citext;

CREATE TABLE Monete (
    Moneta citext NOT NULL CHECK (length(Moneta) <= 10),
    Descrizione varchar(100),
    NumDec smallint,
    NumDecGest smallint,
    Operatore citext CHECK (length(Operatore) <= 1),
    Cee citext CHECK (length(Cee) <= 1),
    Cambio double precision,
    PRIMARY KEY (Moneta)
);

CREATE TABLE ArrotLire (
    FinoA double precision NOT NULL,
    ValArrot double precision,
    TipoArrot citext CHECK (length(TipoArrot) <= 10),
    PRIMARY KEY (FinoA)
);

CREATE TABLE ArrotEuro (
    FinoA double precision NOT NULL,
    ValArrot double precision,
    TipoArrot citext CHECK (length(TipoArrot) <= 10),
    PRIMARY KEY (FinoA)
);

CREATE TABLE TabIva (
    Iva citext NOT NULL CHECK (length(Iva) <= 10),
    Descrizione varchar(200),
    DescrizioneBreve varchar(40),
    DescrMemo text,
    Aliquota double precision,
    TipoIva citext CHECK (length(TipoIva) <= 1),
    ApplBolloEse citext CHECK (length(ApplBolloEse) <= 1),
    PRIMARY KEY (Iva)
);

CREATE TABLE PagTipi (
    PagTipo citext NOT NULL CHECK (length(PagTipo) <= 10),
    Descrizione varchar(100),
    TipoEffetto citext CHECK (length(TipoEffetto) <= 1),
    AddBolli citext CHECK (length(AddBolli) <= 1),
    PRIMARY KEY (PagTipo)
);

CREATE TABLE Pagamenti (
    Pagamento citext NOT NULL CHECK (length(Pagamento) <= 10),
    Descrizione varchar(100),
    PagTipo citext CHECK (length(PagTipo) <= 10),
    Decorrenza citext CHECK (length(Decorrenza) <= 1),
    Periodicita citext CHECK (length(Periodicita) <= 1),
    NumScad smallint,
    TrattamIva citext CHECK (length(TrattamIva) <= 1),
    GiornoFisso smallint,
    NumGGMM smallint,
    Sconto citext CHECK (length(Sconto) <= 40),
    Periodo1 smallint,
    Percentuale1 double precision,
    Periodo2 smallint,
    Percentuale2 double precision,
    Periodo3 smallint,
    Percentuale3 double precision,
    Periodo4 smallint,
    Percentuale4 double precision,
    Periodo5 smallint,
    Percentuale5 double precision,
    Periodo6 smallint,
    Percentuale6 double precision,
    Periodo7 smallint,
    Percentuale7 double precision,
    Periodo8 smallint,
    Percentuale8 double precision,
    Periodo9 smallint,
    Percentuale9 double precision,
    Periodo10 smallint,
    Percentuale10 double precision,
    Periodo11 smallint,
    Percentuale11 double precision,
    Periodo12 smallint,
    Percentuale12 double precision,
    PRIMARY KEY (Pagamento)
);

CREATE TABLE Spese (
    Spesa citext NOT NULL CHECK (length(Spesa) <= 10),
    Descrizione varchar(100),
    SoggRitAcc citext CHECK (length(SoggRitAcc) <= 1),
    Iva citext CHECK (length(Iva) <= 10),
    Percentuale double precision,
    Importo numeric(19,4),
    ImportoMax numeric(19,4),
    ImportoMin numeric(19,4),
    ImportoLire numeric(19,4),
    ImportoMaxLire numeric(19,4),
    ImportoMinLire numeric(19,4),
    Moneta citext CHECK (length(Moneta) <= 10),
    Standard citext CHECK (length(Standard) <= 1),
    CassaPrev citext CHECK (length(CassaPrev) <= 1),
    TipoAddebito citext CHECK (length(TipoAddebito) <= 1),
    RifStampa smallint,
    AddebitoIva citext CHECK (length(AddebitoIva) <= 1),
    SoggScontoPagam citext CHECK (length(SoggScontoPagam) <= 1),
    GruppoVen citext CHECK (length(GruppoVen) <= 2),
    MastroVen citext CHECK (length(MastroVen) <= 2),
    ContoVen citext CHECK (length(ContoVen) <= 10),
    Gruppo citext CHECK (length(Gruppo) <= 2),
    Mastro citext CHECK (length(Mastro) <= 2),
    Conto citext CHECK (length(Conto) <= 10),
    PRIMARY KEY (Spesa)
);

CREATE TABLE TaBolli (
    Codice citext NOT NULL CHECK (length(Codice) <= 10),
    CodEseBollo citext CHECK (length(CodEseBollo) <= 10),
    GruppoBol citext CHECK (length(GruppoBol) <= 2),
    MastroBol citext CHECK (length(MastroBol) <= 2),
    ContoBol citext CHECK (length(ContoBol) <= 10),
    PercBolloTratte double precision,
    MaxNoBollo numeric(19,4),
    MaxNoBolloLire numeric(19,4),
    BolloEsente numeric(19,4),
    BolloEsenteLire numeric(19,4),
    Arrotond numeric(19,4),
    ArrotondLire numeric(19,4),
    Bollo numeric(19,4),
    Sca1BolRB numeric(19,4),
    Bollo1RB numeric(19,4),
    Sca1BolRBLire numeric(19,4),
    Bollo1RBLire numeric(19,4),
    Sca2BolRB numeric(19,4),
    Bollo2RB numeric(19,4),
    Sca2BolRBLire numeric(19,4),
    Bollo2RBLire numeric(19,4),
    Sca3BolRB numeric(19,4),
    Bollo3RB numeric(19,4),
    Sca3BolRBLire numeric(19,4),
    Bollo3RBLire numeric(19,4),
    Sca4BolRB numeric(19,4),
    Bollo4RB numeric(19,4),
    Sca4BolRBLire numeric(19,4),
    Bollo4RBLire numeric(19,4),
    Sca5BolRB numeric(19,4),
    Bollo5RB numeric(19,4),
    Sca5BolRBLire numeric(19,4),
    Bollo5RBLire numeric(19,4),
    PRIMARY KEY (Codice)
);

CREATE TABLE Stati (
    Stato citext NOT NULL CHECK (length(Stato) <= 10),
    Descrizione varchar(100),
    Cee citext CHECK (length(Cee) <= 1),
    Iso citext CHECK (length(Iso) <= 2),
    PRIMARY KEY (Stato)
);

CREATE TABLE Zona (
    Zona citext NOT NULL CHECK (length(Zona) <= 10),
    Descrizione varchar(100),
    Sconto numeric(19,4),
    ScontoLire numeric(19,4),
    PRIMARY KEY (Zona)
);

CREATE TABLE Agenti (
    Agente citext NOT NULL CHECK (length(Agente) <= 10),
    RagSoc varchar(100),
    Provv double precision,
    TipoProvv citext CHECK (length(TipoProvv) <= 1),
    PRIMARY KEY (Agente)
);

CREATE TABLE PianoConti (
    Gruppo citext NOT NULL CHECK (length(Gruppo) <= 2),
    Mastro citext NOT NULL CHECK (length(Mastro) <= 2),
    Conto citext NOT NULL CHECK (length(Conto) <= 10),
    Tipo citext CHECK (length(Tipo) <= 1),
    Descrizione varchar(100),
    RagSoc varchar(100),
    Ragsoc2 varchar(100),
    Indirizzo varchar(100),
    CAP varchar(10),
    Localita varchar(100),
    Pr varchar(10),
    Stato citext CHECK (length(Stato) <= 10),
    PartIva citext CHECK (length(PartIva) <= 20),
    CodFisc citext CHECK (length(CodFisc) <= 20),
    Telefono varchar(40),
    Categoria citext CHECK (length(Categoria) <= 10),
    Listino citext CHECK (length(Listino) <= 10),
    Pagamento citext CHECK (length(Pagamento) <= 10),
    Pagamento2 citext CHECK (length(Pagamento2) <= 10),
    Banca citext CHECK (length(Banca) <= 10),
    Zona citext CHECK (length(Zona) <= 10),
    Agente1 citext CHECK (length(Agente1) <= 10),
    Agente2 citext CHECK (length(Agente2) <= 10),
    Provv1 double precision,
    Provv2 double precision,
    TipoProvv citext CHECK (length(TipoProvv) <= 1),
    TipoProvv2 citext CHECK (length(TipoProvv2) <= 1),
    Sconto citext CHECK (length(Sconto) <= 40),
    Spesa citext CHECK (length(Spesa) <= 10),
    CassaPrev citext CHECK (length(CassaPrev) <= 1),
    DicIntenti citext CHECK (length(DicIntenti) <= 1),
    PdcClasseAttr citext CHECK (length(PdcClasseAttr) <= 10),
    RagOrd citext CHECK (length(RagOrd) <= 1),
    Iva citext CHECK (length(Iva) <= 10),
    IvaSosp citext CHECK (length(IvaSosp) <= 1),
    Lingua citext CHECK (length(Lingua) <= 10),
    Resa citext CHECK (length(Resa) <= 10),
    Vettore citext CHECK (length(Vettore) <= 10),
    IndSped citext CHECK (length(IndSped) <= 10),
    NoteCF text,
    Fido numeric(19,4),
    Rischio numeric(19,4),
    AbilCliente citext CHECK (length(AbilCliente) <= 1),
    DataChiu date,
    GruppoContr citext CHECK (length(GruppoContr) <= 2),
    MastroContr citext CHECK (length(MastroContr) <= 2),
    ContoContr citext CHECK (length(ContoContr) <= 10),
    MeseNoEf1 smallint,
    MeseNoEf2 smallint,
    GioMesSucc1 smallint,
    GioMesSucc2 smallint,
    PercRitAcc double precision,
    Bolli citext CHECK (length(Bolli) <= 1),
    RagRb citext CHECK (length(RagRb) <= 1),
    SpeseBan citext CHECK (length(SpeseBan) <= 1),
    PRIMARY KEY (Gruppo, Mastro, Conto)
);

CREATE TABLE Banche (
    Banca citext NOT NULL CHECK (length(Banca) <= 10),
    Descrizione varchar(100),
    PRIMARY KEY (Banca)
);

CREATE TABLE Vettori (
    Vettore citext NOT NULL CHECK (length(Vettore) <= 10),
    RagSoc varchar(100),
    Indirizzo varchar(100),
    CAP varchar(10),
    Localita varchar(100),
    Pr varchar(10),
    PRIMARY KEY (Vettore)
);

CREATE TABLE Trasporti (
    Trasporto citext NOT NULL CHECK (length(Trasporto) <= 10),
    Descrizione varchar(100),
    PRIMARY KEY (Trasporto)
);

CREATE TABLE Rese (
    Resa citext NOT NULL CHECK (length(Resa) <= 10),
    Descrizione varchar(100),
    PRIMARY KEY (Resa)
);

CREATE TABLE Lingue (
    Lingua citext NOT NULL CHECK (length(Lingua) <= 10),
    Descrizione varchar(100),
    PRIMARY KEY (Lingua)
);

CREATE TABLE Magazzini (
    Magazzino citext NOT NULL CHECK (length(Magazzino) <= 10),
    Descrizione varchar(100),
    PRIMARY KEY (Magazzino)
);

CREATE TABLE Articoli (
    Articolo citext NOT NULL CHECK (length(Articolo) <= 30),
    Descrizione varchar(200),
    BarCode citext CHECK (length(BarCode) <= 30),
    ArtUM citext CHECK (length(ArtUM) <= 10),
    ArtUMAcq citext CHECK (length(ArtUMAcq) <= 10),
    FatConAcq double precision,
    ArtUMVen citext CHECK (length(ArtUMVen) <= 10),
    FatConVen double precision,
    LivGruppo1 citext CHECK (length(LivGruppo1) <= 10),
    LivGruppo2 citext CHECK (length(LivGruppo2) <= 10),
    IvaVendite citext CHECK (length(IvaVendite) <= 10),
    IvaAcquisti citext CHECK (length(IvaAcquisti) <= 10),
    FlagLivLis smallint,
    Sconto citext CHECK (length(Sconto) <= 40),
    Provvigione double precision,
    PezziPerConf double precision,
    ArtGruppo citext CHECK (length(ArtGruppo) <= 10),
    ArtSottoGru citext CHECK (length(ArtSottoGru) <= 10),
    DesLunga text,
    Segnalazione varchar(100),
    Settore citext CHECK (length(Settore) <= 10),
    TempoConsegna varchar(100),
    ArtClasseAttr1 citext CHECK (length(ArtClasseAttr1) <= 10),
    ArtClasseAttr2 citext CHECK (length(ArtClasseAttr2) <= 10),
    ArtClasseAttr3 citext CHECK (length(ArtClasseAttr3) <= 10),
    ArtClasseAttr4 citext CHECK (length(ArtClasseAttr4) <= 10),
    ArtRAEE citext CHECK (length(ArtRAEE) <= 30),
    Cauzione citext CHECK (length(Cauzione) <= 1),
    GruppoMerVen citext CHECK (length(GruppoMerVen) <= 2),
    MastroMerVen citext CHECK (length(MastroMerVen) <= 2),
    ContoMerVen citext CHECK (length(ContoMerVen) <= 10),
    PRIMARY KEY (Articolo)
);

CREATE TABLE Listini (
    Listino citext NOT NULL CHECK (length(Listino) <= 10),
    Descrizione varchar(100),
    Moneta citext CHECK (length(Moneta) <= 10),
    Ivato citext CHECK (length(Ivato) <= 1),
    ScoSomSost citext CHECK (length(ScoSomSost) <= 1),
    Sconto citext CHECK (length(Sconto) <= 40),
    PRIMARY KEY (Listino)
);

CREATE TABLE ArtListini (
    Articolo citext NOT NULL CHECK (length(Articolo) <= 30),
    Listino citext NOT NULL CHECK (length(Listino) <= 10),
    Livello1 citext NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 citext NOT NULL CHECK (length(Livello2) <= 20),
    DataInizio date NOT NULL,
    Prezzo numeric(19,4),
    PrezzoLire numeric(19,4),
    ScoSomSost citext CHECK (length(ScoSomSost) <= 1),
    Sconto citext CHECK (length(Sconto) <= 40),
    PRIMARY KEY (Articolo, Listino, Livello1, Livello2, DataInizio)
);

CREATE TABLE ArtLisPromozioni (
    Articolo citext NOT NULL CHECK (length(Articolo) <= 30),
    Listino citext NOT NULL CHECK (length(Listino) <= 10),
    Livello1 citext NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 citext NOT NULL CHECK (length(Livello2) <= 20),
    DataInizioProm date NOT NULL,
    DataFineProm date,
    ScontoClie citext CHECK (length(ScontoClie) <= 1),
    PrezzoProm numeric(19,4),
    PrezzoLireProm numeric(19,4),
    MessProm varchar(200),
    Descrizione varchar(100),
    PRIMARY KEY (Articolo, Listino, Livello1, Livello2, DataInizioProm)
);

CREATE TABLE ArticoliFor (
    Articolo citext NOT NULL CHECK (length(Articolo) <= 30),
    Livello1 citext NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 citext NOT NULL CHECK (length(Livello2) <= 20),
    GruppoFor citext NOT NULL CHECK (length(GruppoFor) <= 2),
    MastroFor citext NOT NULL CHECK (length(MastroFor) <= 2),
    ContoFor citext NOT NULL CHECK (length(ContoFor) <= 10),
    UltUM citext CHECK (length(UltUM) <= 10),
    Moneta citext CHECK (length(Moneta) <= 10),
    CostoUltimo numeric(19,4),
    PRIMARY KEY (Articolo, Livello1, Livello2, GruppoFor, MastroFor, ContoFor)
);

CREATE TABLE ArticoliCosti (
    Anno smallint NOT NULL,
    Articolo citext NOT NULL CHECK (length(Articolo) <= 30),
    Livello1 citext NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 citext NOT NULL CHECK (length(Livello2) <= 20),
    CostoUltimo numeric(19,4),
    CostoUltimoLire numeric(19,4),
    MedioPonderale numeric(19,4),
    MedioPonderaleLire numeric(19,4),
    PRIMARY KEY (Anno, Articolo, Livello1, Livello2)
);

CREATE TABLE ArticoliProg (
    Anno smallint NOT NULL,
    Articolo citext NOT NULL CHECK (length(Articolo) <= 30),
    Magazzino citext NOT NULL CHECK (length(Magazzino) <= 10),
    Livello1 citext NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 citext NOT NULL CHECK (length(Livello2) <= 20),
    QtaIniziale double precision,
    QtaCarico double precision,
    QtaSCarico double precision,
    QtaOrdFor double precision,
    QtaImpCli double precision,
    PRIMARY KEY (Anno, Articolo, Magazzino, Livello1, Livello2)
);

CREATE TABLE ScoQua (
    Articolo citext NOT NULL CHECK (length(Articolo) <= 30),
    Gruppo citext NOT NULL CHECK (length(Gruppo) <= 2),
    Mastro citext NOT NULL CHECK (length(Mastro) <= 2),
    Conto citext NOT NULL CHECK (length(Conto) <= 10),
    Tipo citext NOT NULL CHECK (length(Tipo) <= 1),
    Categoria citext NOT NULL CHECK (length(Categoria) <= 10),
    ArtGruppo citext NOT NULL CHECK (length(ArtGruppo) <= 10),
    ArtsottoGru citext NOT NULL CHECK (length(ArtsottoGru) <= 10),
    DaQuantita double precision NOT NULL,
    Sconto citext CHECK (length(Sconto) <= 40),
    Prezzo numeric(19,4),
    PrezzoLire numeric(19,4),
    ScoTabSost citext CHECK (length(ScoTabSost) <= 1),
    ScoCliSost citext CHECK (length(ScoCliSost) <= 1),
    PercRidProvv double precision,
    PRIMARY KEY (Articolo, Gruppo, Mastro, Conto, Tipo, Categoria, ArtGruppo, ArtsottoGru, DaQuantita)
);

CREATE TABLE Sconti (
    Articolo citext NOT NULL CHECK (length(Articolo) <= 30),
    Gruppo citext NOT NULL CHECK (length(Gruppo) <= 2),
    Mastro citext NOT NULL CHECK (length(Mastro) <= 2),
    Conto citext NOT NULL CHECK (length(Conto) <= 10),
    Tipo citext NOT NULL CHECK (length(Tipo) <= 1),
    Categoria citext NOT NULL CHECK (length(Categoria) <= 10),
    ArtGruppo citext NOT NULL CHECK (length(ArtGruppo) <= 10),
    ArtsottoGru citext NOT NULL CHECK (length(ArtsottoGru) <= 10),
    Sconto citext CHECK (length(Sconto) <= 40),
    Prezzo numeric(19,4),
    PrezzoLire numeric(19,4),
    SommaSost citext CHECK (length(SommaSost) <= 1),
    PercRidProvv double precision,
    PRIMARY KEY (Articolo, Gruppo, Mastro, Conto, Tipo, Categoria, ArtGruppo, ArtsottoGru)
);

CREATE TABLE ScontiProvv (
    APartireDa double precision NOT NULL,
    PercRidProvv double precision,
    PRIMARY KEY (APartireDa)
);

CREATE TABLE LivGruppi (
    LivGruppo citext NOT NULL CHECK (length(LivGruppo) <= 10),
    Descrizione varchar(100),
    PRIMARY KEY (LivGruppo)
);

CREATE TABLE Livelli (
    Livello citext NOT NULL CHECK (length(Livello) <= 20),
    Descrizione varchar(100),
    PRIMARY KEY (Livello)
);

CREATE TABLE LivComp (
    LivGruppo citext NOT NULL CHECK (length(LivGruppo) <= 10),
    Livello citext NOT NULL CHECK (length(Livello) <= 20),
    Ordine smallint,
    PRIMARY KEY (LivGruppo, Livello)
);

CREATE TABLE QuotixTest (
    Anno smallint NOT NULL,
    NumRif integer NOT NULL,
    DataRif date,
    PrevAperto citext CHECK (length(PrevAperto) <= 1),
    FattDocumento citext CHECK (length(FattDocumento) <= 10),
    NumDoc integer,
    DataDoc date,
    Stato citext CHECK (length(Stato) <= 1),
    GruppoCli citext CHECK (length(GruppoCli) <= 2),
    MastroCli citext CHECK (length(MastroCli) <= 2),
    ContoCli citext CHECK (length(ContoCli) <= 10),
    Tipo citext CHECK (length(Tipo) <= 1),
    RagSocCli varchar(100),
    RagSocCli2 varchar(100),
    Indirizzo varchar(100),
    Localita varchar(100),
    PartIva citext CHECK (length(PartIva) <= 20),
    Telefono varchar(40),
    Descrizione varchar(100),
    RifCli varchar(100),
    Iva citext CHECK (length(Iva) <= 10),
    IvaSosp citext CHECK (length(IvaSosp) <= 1),
    Listino citext CHECK (length(Listino) <= 10),
    PrezziIvati citext CHECK (length(PrezziIvati) <= 1),
    Moneta citext CHECK (length(Moneta) <= 10),
    Cambio double precision,
    Pagamento citext CHECK (length(Pagamento) <= 10),
    RagOrd citext CHECK (length(RagOrd) <= 1),
    Banca citext CHECK (length(Banca) <= 10),
    Acconto numeric(19,4),
    ScontoCli citext CHECK (length(ScontoCli) <= 40),
    ScontoPag citext CHECK (length(ScontoPag) <= 40),
    ScoPagSuDett citext CHECK (length(ScoPagSuDett) <= 1),
    PrezzoOrd citext CHECK (length(PrezzoOrd) <= 1),
    MagazzProv citext CHECK (length(MagazzProv) <= 10),
    ValOfferta varchar(100),
    ConsTotale citext CHECK (length(ConsTotale) <= 1),
    DataCons date,
    MagazzDest citext CHECK (length(MagazzDest) <= 20),
    TipoProvv citext CHECK (length(TipoProvv) <= 1),
    TipoProvv2 citext CHECK (length(TipoProvv2) <= 1),
    Agente1 citext CHECK (length(Agente1) <= 10),
    PercProvv1 double precision,
    Agente2 citext CHECK (length(Agente2) <= 10),
    PercProvv2 double precision,
    Lingua citext CHECK (length(Lingua) <= 10),
    NumNota1 citext CHECK (length(NumNota1) <= 10),
    NumNota2 citext CHECK (length(NumNota2) <= 10),
    NumNota3 citext CHECK (length(NumNota3) <= 10),
    IndSped citext CHECK (length(IndSped) <= 10),
    RagSoc varchar(100),
    RagSoc2 varchar(100),
    IndirizzoSped varchar(100),
    CAPSped varchar(10),
    LocalitaSped varchar(100),
    PrSped varchar(10),
    StatoSped varchar(40),
    Resa citext CHECK (length(Resa) <= 10),
    DescResa varchar(100),
    Trasporto citext CHECK (length(Trasporto) <= 10),
    DescTrasporto varchar(100),
    Vettore citext CHECK (length(Vettore) <= 10),
    RagSocVett varchar(100),
    IndirizzoVett varchar(100),
    CAPVett varchar(10),
    LocalitaVett varchar(100),
    PrVett varchar(10),
    Nota text,
    StampoNota citext CHECK (length(StampoNota) <= 1),
    EvasioneNota citext CHECK (length(EvasioneNota) <= 1),
    Interno citext CHECK (length(Interno) <= 1),
    Provenienza varchar(100),
    LiberoTest1 varchar(100),
    LiberoTest2 varchar(100),
    LiberoTest3 varchar(100),
    LiberoTest4 varchar(100),
    PercRitAcc double precision,
    ImponRitAcc numeric(19,4),
    TotMerce numeric(19,4),
    TotSpese numeric(19,4),
    TotIva numeric(19,4),
    TotDocum numeric(19,4),
    TotImpon numeric(19,4),
    DescPers1 varchar(100),
    DescPers2 varchar(100),
    DescPers3 varchar(100),
    Contratto citext CHECK (length(Contratto) <= 20),
    CIG citext CHECK (length(CIG) <= 20),
    CUP citext CHECK (length(CUP) <= 20),
    PdcDicIntenti citext CHECK (length(PdcDicIntenti) <= 20),
    PRIMARY KEY (Anno, NumRif)
);

CREATE TABLE QuotixDett (
    Anno smallint NOT NULL,
    NumRif integer NOT NULL,
    RigDet integer NOT NULL,
    RigLiv integer,
    Articolo citext CHECK (length(Articolo) <= 30),
    TipoRiga citext CHECK (length(TipoRiga) <= 1),
    Descrizione varchar(200),
    Comando citext CHECK (length(Comando) <= 20),
    Qta double precision,
    Colli integer,
    ValUnitario double precision,
    ValTotale double precision,
    ValLire double precision,
    ValEuro double precision,
    FlScontoPag citext CHECK (length(FlScontoPag) <= 1),
    ScontoTot citext CHECK (length(ScontoTot) <= 40),
    ScontoTab citext CHECK (length(ScontoTab) <= 40),
    ScontoCli citext CHECK (length(ScontoCli) <= 40),
    ScontoArt citext CHECK (length(ScontoArt) <= 40),
    ScontoQuant citext CHECK (length(ScontoQuant) <= 40),
    Iva citext CHECK (length(Iva) <= 10),
    UM citext CHECK (length(UM) <= 10),
    FatCon double precision,
    GruppoVen citext CHECK (length(GruppoVen) <= 2),
    MastroVen citext CHECK (length(MastroVen) <= 2),
    ContoVen citext CHECK (length(ContoVen) <= 10),
    CentroDiCosto citext CHECK (length(CentroDiCosto) <= 20),
    Omaggio citext CHECK (length(Omaggio) <= 1),
    Promozione citext CHECK (length(Promozione) <= 1),
    PercProvv1 double precision,
    PercProvv2 double precision,
    BeneUsato citext CHECK (length(BeneUsato) <= 20),
    DoveStampoDesLung smallint,
    NotaSopraStamp citext CHECK (length(NotaSopraStamp) <= 1),
    NotaSopra varchar(1000),
    NotaSottoStamp citext CHECK (length(NotaSottoStamp) <= 1),
    NotaSotto text,
    FattDocumentoProv citext CHECK (length(FattDocumentoProv) <= 10),
    AnnoRifProv smallint,
    NumRifProv integer,
    RigaRifProv integer,
    QtaEvasa double precision,
    DataCons date,
    StatoRiga citext CHECK (length(StatoRiga) <= 1),
    CompGiornMens citext CHECK (length(CompGiornMens) <= 1),
    DataCompDa date,
    DataCompA date,
    SoggRitAcc citext CHECK (length(SoggRitAcc) <= 1),
    RigLivRAEE integer,
    DescPers1 varchar(100),
    DescPers2 varchar(100),
    DescPers3 varchar(100),
    DescPers4 varchar(100),
    PRIMARY KEY (Anno, NumRif, RigDet)
);

CREATE TABLE QuotixDettApp (
    Anno smallint NOT NULL,
    NumRif integer NOT NULL,
    RigDet integer NOT NULL,
    RigLiv integer,
    Articolo citext CHECK (length(Articolo) <= 30),
    TipoRiga citext CHECK (length(TipoRiga) <= 1),
    Descrizione varchar(200),
    Comando citext CHECK (length(Comando) <= 20),
    Qta double precision,
    Colli integer,
    ValUnitario double precision,
    ValTotale double precision,
    ValLire double precision,
    ValEuro double precision,
    FlScontoPag citext CHECK (length(FlScontoPag) <= 1),
    ScontoTot citext CHECK (length(ScontoTot) <= 40),
    ScontoTab citext CHECK (length(ScontoTab) <= 40),
    ScontoCli citext CHECK (length(ScontoCli) <= 40),
    ScontoArt citext CHECK (length(ScontoArt) <= 40),
    ScontoQuant citext CHECK (length(ScontoQuant) <= 40),
    Iva citext CHECK (length(Iva) <= 10),
    UM citext CHECK (length(UM) <= 10),
    FatCon double precision,
    GruppoVen citext CHECK (length(GruppoVen) <= 2),
    MastroVen citext CHECK (length(MastroVen) <= 2),
    ContoVen citext CHECK (length(ContoVen) <= 10),
    CentroDiCosto citext CHECK (length(CentroDiCosto) <= 20),
    Omaggio citext CHECK (length(Omaggio) <= 1),
    Promozione citext CHECK (length(Promozione) <= 1),
    PercProvv1 double precision,
    PercProvv2 double precision,
    BeneUsato citext CHECK (length(BeneUsato) <= 20),
    DoveStampoDesLung smallint,
    NotaSopraStamp citext CHECK (length(NotaSopraStamp) <= 1),
    NotaSopra varchar(1000),
    NotaSottoStamp citext CHECK (length(NotaSottoStamp) <= 1),
    NotaSotto text,
    FattDocumentoProv citext CHECK (length(FattDocumentoProv) <= 10),
    AnnoRifProv smallint,
    NumRifProv integer,
    RigaRifProv integer,
    QtaEvasa double precision,
    DataCons date,
    StatoRiga citext CHECK (length(StatoRiga) <= 1),
    CompGiornMens citext CHECK (length(CompGiornMens) <= 1),
    DataCompDa date,
    DataCompA date,
    SoggRitAcc citext CHECK (length(SoggRitAcc) <= 1),
    RigLivRAEE integer,
    DescPers1 varchar(100),
    DescPers2 varchar(100),
    DescPers3 varchar(100),
    DescPers4 varchar(100),
    PRIMARY KEY (Anno, NumRif, RigDet)
);

CREATE TABLE QuotixLiv (
    Anno smallint NOT NULL,
    NumRif integer NOT NULL,
    RigLiv integer NOT NULL,
    Livello1 citext NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 citext NOT NULL CHECK (length(Livello2) <= 20),
    RigLivOrig integer,
    UM citext CHECK (length(UM) <= 10),
    FatCon double precision,
    Qta double precision,
    QtaEvasa double precision,
    ValUnitario double precision,
    ValTotale double precision,
    ScontoTot citext CHECK (length(ScontoTot) <= 40),
    FlagStato citext CHECK (length(FlagStato) <= 1),
    ValLire double precision,
    ValEuro double precision,
    StatoRiga citext CHECK (length(StatoRiga) <= 1),
    PRIMARY KEY (Anno, NumRif, RigLiv, Livello1, Livello2)
);

CREATE TABLE QuotixLivApp (
    Anno smallint NOT NULL,
    NumRif integer NOT NULL,
    RigLiv integer NOT NULL,
    Livello1 citext NOT NULL CHECK (length(Livello1) <= 20),
    Livello2 citext NOT NULL CHECK (length(Livello2) <= 20),
    RigLivOrig integer,
    UM citext CHECK (length(UM) <= 10),
    FatCon double precision,
    Qta double precision,
    QtaEvasa double precision,
    ValUnitario double precision,
    ValTotale double precision,
    ScontoTot citext CHECK (length(ScontoTot) <= 40),
    FlagStato citext CHECK (length(FlagStato) <= 1),
    ValLire double precision,
    ValEuro double precision,
    StatoRiga citext CHECK (length(StatoRiga) <= 1),
    PRIMARY KEY (Anno, NumRif, RigLiv, Livello1, Livello2)
);

CREATE TABLE QuotixSpese (
    Anno smallint NOT NULL,
    NumRif integer NOT NULL,
    Riga integer NOT NULL,
    Spesa citext CHECK (length(Spesa) <= 10),
    Descrizione varchar(100),
    Iva citext CHECK (length(Iva) <= 10),
    Percentuale double precision,
    Importo numeric(19,4),
    ImportoMax numeric(19,4),
    ImportoMin numeric(19,4),
    SoggRitAcc citext CHECK (length(SoggRitAcc) <= 1),
    SoggScontoPagam citext CHECK (length(SoggScontoPagam) <= 1),
    GruppoVen citext CHECK (length(GruppoVen) <= 2),
    MastroVen citext CHECK (length(MastroVen) <= 2),
    ContoVen citext CHECK (length(ContoVen) <= 10),
    CentroDiCosto citext CHECK (length(CentroDiCosto) <= 20),
    PRIMARY KEY (Anno, NumRif, Riga)
);

CREATE TABLE LockGest (
    Tipo citext NOT NULL CHECK (length(Tipo) <= 2),
    Anno smallint NOT NULL,
    NumReg integer NOT NULL,
    Utente citext CHECK (length(Utente) <= 50),
    Stato citext CHECK (length(Stato) <= 1),
    Ora timestamp(0),
    Gestione citext CHECK (length(Gestione) <= 1),
    Varie varchar(255),
    PadreTipo citext CHECK (length(PadreTipo) <= 2),
    PadreAnno smallint,
    PadreNumReg integer,
    PRIMARY KEY (Tipo, Anno, NumReg)
);

CREATE TABLE DocDaElab (
    Id integer GENERATED BY DEFAULT AS IDENTITY NOT NULL,
    Utente citext CHECK (length(Utente) <= 50),
    Programma citext CHECK (length(Programma) <= 100),
    Anno smallint,
    NumReg integer,
    DataOraEvas timestamp(0),
    Comando citext CHECK (length(Comando) <= 1),
    PRIMARY KEY (Id)
);

CREATE TABLE NumerPrev (
    Anno smallint NOT NULL,
    Numero integer,
    Data date,
    PRIMARY KEY (Anno)
);

CREATE TABLE FatAccum (
    FatAnno smallint NOT NULL,
    FatNumRif integer NOT NULL,
    Riga integer NOT NULL,
    AnnoAcc smallint,
    NumRifAcc integer,
    Importo numeric(19,4),
    PRIMARY KEY (FatAnno, FatNumRif, Riga)
);

CREATE TABLE FattDocumenti (
    FattDocumento citext NOT NULL CHECK (length(FattDocumento) <= 10),
    Descrizione varchar(100),
    Segno citext CHECK (length(Segno) <= 1),
    RegimeMargine citext CHECK (length(RegimeMargine) <= 1),
    TabSconti citext CHECK (length(TabSconti) <= 1),
    Listino citext CHECK (length(Listino) <= 10),
    Pagamento citext CHECK (length(Pagamento) <= 10),
    MagCausale citext CHECK (length(MagCausale) <= 10),
    PrezzoDDT citext CHECK (length(PrezzoDDT) <= 1),
    GgScadCli smallint,
    DoveStampoDesLung smallint,
    PRIMARY KEY (FattDocumento)
);

CREATE TABLE MagCausali (
    MagCausale citext NOT NULL CHECK (length(MagCausale) <= 10),
    Descrizione varchar(100),
    QualeImporto citext CHECK (length(QualeImporto) <= 1),
    PRIMARY KEY (MagCausale)
);

CREATE TABLE Scadenze (
    Id integer GENERATED BY DEFAULT AS IDENTITY NOT NULL,
    GruppoScad citext CHECK (length(GruppoScad) <= 2),
    MastroScad citext CHECK (length(MastroScad) <= 2),
    ContoScad citext CHECK (length(ContoScad) <= 10),
    Tipo citext CHECK (length(Tipo) <= 1),
    DataScad date,
    NumRegPag integer,
    DataRegPag date,
    EntrataUscita citext CHECK (length(EntrataUscita) <= 1),
    ImportoScadLire numeric(19,4),
    ImportoScadEuro numeric(19,4),
    PRIMARY KEY (Id)
);
