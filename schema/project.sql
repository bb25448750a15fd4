-- The project database (VELK.mdb): input tables E1 to E5, result tables A1 to A10, drawing objects G0 to G3.
--
-- Format rules, relied on by the program (the column types are read from this file at build time):
-- * every column stands on its own line and ends with a comment naming its type as the program reads and
--   writes it: Long and Integer (32- and 16-bit), Single and Double, Boolean (stored -1 for True, 0 for False),
--   Text and Memo;
-- * ID is the first column of every table and the other columns keep their order: export and import copy rows
--   by column position;
-- * text compares without regard to case, as the program always did;
-- * the indexes are not unique: the program finds rows by ID and the key columns, it never relies on keys
--   being unique.

CREATE TABLE E1 (
    ID  INTEGER,             -- Long
    KEN TEXT COLLATE NOCASE, -- Text
    KOM TEXT COLLATE NOCASE, -- Memo
    AKT INTEGER              -- Boolean
);
CREATE INDEX E1_ID ON E1 (ID);
CREATE INDEX E1_AKT ON E1 (AKT);

CREATE TABLE E2 (
    ID    INTEGER, -- Long
    PTYP  INTEGER, -- Integer
    BVERF INTEGER, -- Integer
    VAR   INTEGER, -- Integer
    AL    REAL,    -- Double
    BE    REAL,    -- Double
    A1R   REAL,    -- Double
    B1R   REAL,    -- Double
    DE1R  REAL,    -- Double
    AD    REAL,    -- Double
    DE2R  REAL,    -- Double
    HB    REAL,    -- Double
    DEAL  REAL,    -- Single
    DEBE  REAL,    -- Single
    DEDE  REAL,    -- Single
    NAL   INTEGER, -- Integer
    NBE   INTEGER, -- Integer
    NDE   INTEGER  -- Integer
);
CREATE INDEX E2_ID ON E2 (ID);

CREATE TABLE E3 (
    ID   INTEGER, -- Long
    GAZ  REAL,    -- Double
    GAX  REAL,    -- Double
    C    REAL,    -- Double
    PH   REAL,    -- Double
    DEPH REAL,    -- Single
    NPH  INTEGER  -- Integer
);
CREATE INDEX E3_ID ON E3 (ID);

CREATE TABLE E4 (
    ID   INTEGER, -- Long
    NN1  INTEGER, -- Integer
    NN2  INTEGER, -- Integer
    NFZ  INTEGER, -- Integer
    DP   INTEGER, -- Integer
    WUE  REAL,    -- Double
    ZUCH REAL,    -- Double
    BID  INTEGER  -- Long
);
CREATE INDEX E4_ID ON E4 (ID);

CREATE TABLE E5 (
    ID  INTEGER, -- Long
    KZ  INTEGER, -- Integer
    ANI INTEGER, -- Integer
    DEL REAL,    -- Double
    I9  INTEGER, -- Integer
    I7  INTEGER  -- Integer
);
CREATE INDEX E5_ID_KZ ON E5 (ID, KZ);

CREATE TABLE A1 (
    ID    INTEGER, -- Long
    BONEU INTEGER, -- Boolean
    BOA1  INTEGER, -- Integer
    BOA2  INTEGER, -- Integer
    BOA3  INTEGER, -- Integer
    BOA4  INTEGER, -- Integer
    BOA5  INTEGER, -- Integer
    BOA6  INTEGER, -- Integer
    BOA7  INTEGER, -- Integer
    BOA8  INTEGER, -- Integer
    BOA9  INTEGER, -- Integer
    BOA10 INTEGER, -- Integer
    BOA11 INTEGER, -- Integer
    BOA12 INTEGER, -- Integer
    KZA   INTEGER  -- Integer
);
CREATE INDEX A1_ID ON A1 (ID);

CREATE TABLE A2 (
    ID        INTEGER, -- Long
    J         INTEGER, -- Integer
    I         INTEGER, -- Integer
    NST       INTEGER, -- Integer
    BEREICH   INTEGER, -- Integer
    X         REAL,    -- Double
    Z         REAL,    -- Double
    CHI       REAL,    -- Double
    SIM       REAL,    -- Double
    SI1       REAL,    -- Double
    SI3       REAL,    -- Double
    SI        REAL,    -- Double
    TAU       REAL,    -- Double
    IDBLOCK   INTEGER, -- Integer
    BLOCKENDE INTEGER, -- Boolean
    ALIN      INTEGER, -- Integer
    BLIN      INTEGER  -- Integer
);
CREATE INDEX A2_ID_J_I ON A2 (ID, J, I);
CREATE INDEX A2_ID_BEREICH_NST_J ON A2 (ID, BEREICH, NST, J);

CREATE TABLE A3 (
    ID   INTEGER, -- Long
    J    INTEGER, -- Integer
    I    INTEGER, -- Integer
    P2R  REAL,    -- Double
    SI2R REAL,    -- Double
    TA2R REAL     -- Double
);
CREATE INDEX A3_ID_J_I ON A3 (ID, J, I);

CREATE TABLE A4 (
    ID      INTEGER, -- Long
    J       INTEGER, -- Integer
    I       INTEGER, -- Integer
    NST     INTEGER, -- Integer
    BEREICH INTEGER, -- Integer
    X       REAL,    -- Double
    Z       REAL,    -- Double
    CHI     REAL,    -- Double
    SIM     REAL     -- Double
);
CREATE INDEX A4_ID_J_I ON A4 (ID, J, I);
CREATE INDEX A4_ID_BEREICH_NST_I ON A4 (ID, BEREICH, NST, I);

CREATE TABLE A5 (
    ID      INTEGER, -- Long
    CH2R    REAL,    -- Double
    SIM2R   REAL,    -- Double
    DCH     REAL,    -- Double
    DDCH    REAL,    -- Double
    NFZ     INTEGER, -- Integer
    I7      INTEGER, -- Integer
    ALP0    REAL,    -- Double
    ALP1    REAL,    -- Double
    ALP2    REAL,    -- Double
    ALP3    REAL,    -- Double
    DK      INTEGER, -- Boolean
    E       REAL,    -- Double
    KGA     REAL,    -- Double
    KV      REAL,    -- Double
    KCAC    REAL,    -- Double
    KCAF    REAL,    -- Double
    KC2P    REAL,    -- Double
    MAXDECH REAL,    -- Double
    Y       INTEGER, -- Integer
    DELB    REAL,    -- Double
    HBGANZ  INTEGER, -- Boolean: HB is the footing's whole width (Null in a row of an earlier version)
    KGA0    REAL,    -- Double: a footing's N gamma of its weight alone (Null where it is KGA or none)
    ANIB    INTEGER, -- Integer: the first substructure's points of a lengthened net (with DELB)
    EANDERE REAL     -- Double: a footing's force at its other edge (Null where it is its own mirror or none)
);
CREATE INDEX A5_ID ON A5 (ID);

CREATE TABLE A6 (
    ID      INTEGER, -- Long
    PUNKTNR INTEGER, -- Integer
    I1      INTEGER, -- Integer
    I2      INTEGER, -- Integer
    X       REAL,    -- Double
    Z       REAL,    -- Double
    SI1     REAL,    -- Double
    SI3     REAL,    -- Double
    CHI     REAL,    -- Double
    PX      REAL,    -- Single
    PZ      REAL,    -- Single
    P       REAL     -- Double
);
CREATE INDEX A6_ID_PUNKTNR_I1_I2 ON A6 (ID, PUNKTNR, I1, I2);
CREATE INDEX A6_ID_I1_I2 ON A6 (ID, I1, I2);

CREATE TABLE A7 (
    ID    INTEGER, -- Long
    LINIE INTEGER, -- Integer
    PXRES REAL,    -- Single
    PZRES REAL,    -- Single
    XPRES REAL,    -- Single
    ZPRES REAL,    -- Single
    XSRES REAL,    -- Single
    ZSRES REAL,    -- Single
    PRES  REAL     -- Double
);
CREATE INDEX A7_ID_LINIE ON A7 (ID, LINIE);

CREATE TABLE A8 (
    ID       INTEGER, -- Long
    I1       INTEGER, -- Integer
    FLAECHE  REAL,    -- Single
    GEWICHTX REAL,    -- Double
    GEWICHTZ REAL,    -- Double
    GEWICHT  REAL,    -- Double
    XS       REAL,    -- Single
    ZS       REAL     -- Single
);
CREATE INDEX A8_ID_I1 ON A8 (ID, I1);

CREATE TABLE A9 (
    ID INTEGER, -- Long
    I1 INTEGER, -- Integer
    I2 INTEGER, -- Integer
    X  REAL,    -- Double
    Z  REAL     -- Double
);
CREATE INDEX A9_ID_I1_I2 ON A9 (ID, I1, I2);

CREATE TABLE A10 (
    ID    INTEGER, -- Long
    I1    INTEGER, -- Integer
    I2    INTEGER, -- Integer
    PH    REAL,    -- Double
    V     REAL,    -- Single
    KGA   REAL,    -- Single
    KV    REAL,    -- Single
    KAC   REAL,    -- Single
    GRUND TEXT,    -- Memo
    DELB  REAL,    -- Double
    HBGANZ INTEGER, -- Boolean: HB is the footing's whole width (Null in a row of an earlier version)
    ANIB  INTEGER, -- Integer: the first substructure's points of a lengthened net (with DELB)
    KGA0  REAL     -- Single: a footing's N gamma of its weight alone (Null where it is KGA, none or earlier)
);
CREATE INDEX A10_ID_I1_I2 ON A10 (ID, I1, I2);

CREATE TABLE G0 (
    ID       INTEGER, -- Long
    IDOBJEKT INTEGER, -- Integer
    OX       INTEGER, -- Integer
    OY       INTEGER, -- Integer
    RL       REAL,    -- Single
    RR       REAL,    -- Single
    RO       REAL,    -- Single
    RU       REAL,    -- Single
    XMIN     REAL,    -- Single
    XMAX     REAL,    -- Single
    YMIN     REAL,    -- Single
    YMAX     REAL,    -- Single
    MX       REAL,    -- Single
    MY       REAL,    -- Single
    MYMX     REAL,    -- Single
    MSP      REAL,    -- Single
    MK       REAL     -- Single
);
CREATE INDEX G0_ID_IDOBJEKT ON G0 (ID, IDOBJEKT);

CREATE TABLE G1 (
    ID       INTEGER,             -- Long
    IDOBJEKT INTEGER,             -- Integer
    KEN      INTEGER,             -- Integer
    LFDNR    INTEGER,             -- Integer
    SA       TEXT COLLATE NOCASE, -- Text
    TXT      TEXT COLLATE NOCASE, -- Text
    SG       INTEGER,             -- Integer
    WI       INTEGER,             -- Integer
    ARX      INTEGER,             -- Integer
    ARY      INTEGER,             -- Integer
    SF       INTEGER,             -- Boolean
    SU       INTEGER,             -- Boolean
    SK       INTEGER,             -- Boolean
    FB       INTEGER,             -- Long
    XP       REAL,                -- Single
    YP       REAL                 -- Single
);
CREATE INDEX G1_ID_IDOBJEKT_KEN_LFDNR ON G1 (ID, IDOBJEKT, KEN, LFDNR);

CREATE TABLE G2_1 (
    ID        INTEGER,             -- Long
    IDOBJEKT  INTEGER,             -- Integer
    KEN       INTEGER,             -- Integer
    LFDNR     INTEGER,             -- Integer
    TXT       TEXT COLLATE NOCASE, -- Text
    LA        INTEGER,             -- Integer
    PSTYP     INTEGER,             -- Integer
    PSIT      INTEGER,             -- Integer
    PNR       INTEGER,             -- Integer
    LAGETEXT  INTEGER,             -- Integer
    LAGEPFEIL INTEGER,             -- Integer
    FB        INTEGER,             -- Long
    LB        REAL                 -- Single
);
CREATE INDEX G2_1_ID_IDOBJEKT_KEN_LFDNR ON G2_1 (ID, IDOBJEKT, KEN, LFDNR);

CREATE TABLE G2_2 (
    ID       INTEGER,             -- Long
    IDOBJEKT INTEGER,             -- Integer
    LFDNR    INTEGER,             -- Integer
    PKTNR    INTEGER,             -- Integer
    KEN      TEXT COLLATE NOCASE, -- Text
    PX       REAL,                -- Single
    PY       REAL                 -- Single
);
CREATE INDEX G2_2_ID_IDOBJEKT_LFDNR_PKTNR ON G2_2 (ID, IDOBJEKT, LFDNR, PKTNR);

CREATE TABLE G3 (
    ID        INTEGER,             -- Long
    IDOBJEKT  INTEGER,             -- Integer
    KEN       INTEGER,             -- Integer
    LFDNR     INTEGER,             -- Integer
    LA        INTEGER,             -- Integer
    LAGEPFEIL INTEGER,             -- Integer
    FB        INTEGER,             -- Long
    LB        REAL,                -- Single
    MPX       REAL,                -- Single
    MPY       REAL,                -- Single
    AL1       REAL,                -- Single
    AL2       REAL,                -- Single
    R         REAL                 -- Single
);
CREATE INDEX G3_ID_IDOBJEKT_KEN_LFDNR ON G3 (ID, IDOBJEKT, KEN, LFDNR);
