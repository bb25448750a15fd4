-- The administration database ARCHIV.mdb in the database folder: one ADMIN row per user, written by the frame
-- program except PROG. Same format rules as project.sql.

CREATE TABLE ADMIN (
    BENUTZER     TEXT COLLATE NOCASE, -- Text
    PROG         TEXT COLLATE NOCASE, -- Text
    PROJEKTSPFAD TEXT COLLATE NOCASE, -- Text
    PROJEKT      TEXT COLLATE NOCASE, -- Text
    BEARBEITER   TEXT COLLATE NOCASE  -- Text
);
CREATE INDEX ADMIN_BENUTZER ON ADMIN (BENUTZER);
