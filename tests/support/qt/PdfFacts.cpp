#include "support/qt/PdfFacts.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

PdfFacts readPdfFacts(const QString& path) {
    PdfFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return facts;
    }
    facts.readable = true;
    const QByteArray pdf = file.readAll();
    facts.isPdf = pdf.startsWith("%PDF-");
    facts.bytes = pdf.size();
    const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox \\[0 0 (\\d+(?:\\.\\d+)?) (\\d+(?:\\.\\d+)?)\\]"));
    auto boxes = mediaBox.globalMatch(QString::fromLatin1(pdf));
    while (boxes.hasNext()) {
        const auto m = boxes.next();
        if (!facts.hasMediaBox) {
            facts.hasMediaBox = true;
            facts.widthPt = m.captured(1).toDouble();
            facts.heightPt = m.captured(2).toDouble();
        }
        facts.landscapeSheets.push_back(m.captured(1).toDouble() > m.captured(2).toDouble());
    }
    facts.pages =
        static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
    return facts;
}

void expectOneA4Sheet(const PdfFacts& pdf, bool landscape, qint64 minBytes) {
    expectA4Sheets(pdf, landscape, 1, minBytes);
}

void expectA4Sheets(const PdfFacts& pdf, bool landscape, int sheets, qint64 minBytes) {
    ASSERT_TRUE(pdf.readable);
    EXPECT_TRUE(pdf.isPdf);
    ASSERT_TRUE(pdf.hasMediaBox);
    EXPECT_NEAR(pdf.widthPt, landscape ? 841.89 : 595.28, 0.5);
    EXPECT_NEAR(pdf.heightPt, landscape ? 595.28 : 841.89, 0.5);
    EXPECT_EQ(pdf.pages, sheets);
    EXPECT_GT(pdf.bytes, minBytes);
}
