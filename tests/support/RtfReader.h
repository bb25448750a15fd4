#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a test reads back from an RTF document: its body as a sequence of text runs, paragraph breaks and
// pictures (the header groups, font table and the like, are skipped).
struct RtfElement {
    enum class Kind { Text, Paragraph, Picture } kind = Kind::Text;
    std::string text;               // a text run, UTF-8
    std::string blip;               // a picture's format: "pngblip", ...
    std::vector<std::uint8_t> data; // a picture's bytes
    long widthTwips = 0;            // \picwgoal, \pichgoal
    long heightTwips = 0;
};

struct RtfContent {
    bool wellFormed = false; // one outer group starting with \rtf1, braces balanced
    std::vector<RtfElement> body;
};

RtfContent readRtf(const std::string& rtf);
