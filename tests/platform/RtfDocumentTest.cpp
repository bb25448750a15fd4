// The document of the word-processor panel: what it holds reads back in the order it was typed.
#include "platform/RtfDocument.h"
#include "support/RtfReader.h"

#include <gtest/gtest.h>

namespace {

using Kind = RtfElement::Kind;

TEST(RtfDocument, TextParagraphsAndPicturesReadBackInOrder) {
    platform::RtfDocument document;
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x00, 0xff};
    document.TypeText("picBILD11");
    document.TypeParagraph();
    document.pastePng(png, 40, 20, 100, 50);
    document.TypeParagraph();
    const RtfContent read = readRtf(document.rtf());
    ASSERT_TRUE(read.wellFormed);
    ASSERT_EQ(read.body.size(), 4u);
    EXPECT_EQ(read.body[0].kind, Kind::Text);
    EXPECT_EQ(read.body[0].text, "picBILD11");
    EXPECT_EQ(read.body[1].kind, Kind::Paragraph);
    EXPECT_EQ(read.body[2].kind, Kind::Picture);
    EXPECT_EQ(read.body[2].blip, "pngblip");
    EXPECT_EQ(read.body[2].data, png);
    EXPECT_EQ(read.body[2].widthTwips, 5670) << "56.7 twips to the millimetre";
    EXPECT_EQ(read.body[2].heightTwips, 2835);
    EXPECT_EQ(read.body[3].kind, Kind::Paragraph);
}

TEST(RtfDocument, TextWithRtfSignsAndUmlautsStaysText) {
    platform::RtfDocument document;
    document.TypeText("{Bild} \\ Übersicht");
    const std::string rtf = document.rtf();
    for (const char c : rtf) {
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is ASCII";
    }
    const RtfContent read = readRtf(rtf);
    ASSERT_TRUE(read.wellFormed);
    ASSERT_EQ(read.body.size(), 1u);
    EXPECT_EQ(read.body[0].text, "{Bild} \\ Übersicht");
}

} // namespace
