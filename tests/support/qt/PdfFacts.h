#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// What the smoke tests read back from a PDF file: its signature, its (first) page size in points, its page
// count, each page's orientation and its size in bytes.
struct PdfFacts {
    bool readable = false;
    bool isPdf = false;
    bool hasMediaBox = false;
    double widthPt = 0;
    double heightPt = 0;
    int pages = 0;
    qint64 bytes = 0;
    // Per page in order: whether its media box is wider than high.
    std::vector<bool> landscapeSheets;
};

PdfFacts readPdfFacts(const QString& path);

// Expects a readable PDF of one A4 sheet (landscape 841.89 × 595.28 pt, or portrait) of more than `minBytes`
// bytes: text and lines make a sheet far larger than a blank one.
void expectOneA4Sheet(const PdfFacts& pdf, bool landscape, qint64 minBytes);
// The same for a PDF of `sheets` A4 sheets.
void expectA4Sheets(const PdfFacts& pdf, bool landscape, int sheets, qint64 minBytes);
