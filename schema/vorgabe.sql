-- The presets database VORGABE.mdb in the database folder. It holds the import configurations of measuring
-- electronics files, read by the input grid's import: VELK_VE1 one row per configuration, VELK_VE2 one row per
-- measured value of a configuration. Same format rules as project.sql.

CREATE TABLE VELK_VE1 (
    IDK     INTEGER,             -- Long
    AKVK    TEXT COLLATE NOCASE, -- Text
    ZL      INTEGER,             -- Integer
    DATUM   TEXT COLLATE NOCASE, -- Text
    UHRZEIT TEXT COLLATE NOCASE, -- Text
    KENZ1NR TEXT COLLATE NOCASE, -- Text
    KENZ1KZ TEXT COLLATE NOCASE, -- Text
    TZS     TEXT COLLATE NOCASE, -- Text
    TZZ     TEXT COLLATE NOCASE  -- Text
);
CREATE INDEX VELK_VE1_IDK ON VELK_VE1 (IDK);

CREATE TABLE VELK_VE2 (
    IDK      INTEGER,             -- Long
    MNR      INTEGER,             -- Integer
    SPALTE   TEXT COLLATE NOCASE, -- Text
    POSITION INTEGER,             -- Integer
    PRAEFIX  TEXT COLLATE NOCASE, -- Text
    SUFFIX   TEXT COLLATE NOCASE, -- Text
    FAKTOR   REAL,                -- Single
    FORMAT   TEXT COLLATE NOCASE  -- Text
);
CREATE INDEX VELK_VE2_IDK_MNR ON VELK_VE2 (IDK, MNR);
