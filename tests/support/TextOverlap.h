#pragma once

#include "drawing/RecordingCanvas.h"

#include <string>
#include <vector>

// The ink box of one recorded text run: from the first to the last non-blank character (measured with the
// recording canvas's fixed metrics), from the capitals' top to the descenders' bottom of the font's line; a
// turned run takes the box around that box turned. Runs of blanks have no ink and are left out.
struct TextRun {
    std::size_t op = 0; // index in the canvas's operations
    std::string text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Two text runs whose ink boxes share more than the tolerance in both directions.
struct TextOverlap {
    TextRun first;
    TextRun second;
    // "\"Ep =\" [20.00 30.00 28.10 33.40] overlaps \"1036,503\" [...]"
    std::string str() const;
};

// The ink boxes of every text run on a recorded surface, in drawing order.
std::vector<TextRun> textRuns(const drawing::RecordingCanvas& surface);
// Every pair of text runs on the surface that overprint each other: runs of one markup text abut and do
// not count; a share of up to `tolerance` mm (rounding of the recorded places) does not either.
std::vector<TextOverlap> overlappingTextRuns(const drawing::RecordingCanvas& surface,
                                             double tolerance = 0.05);
// The same pairs as lines of text, for a test's failure message.
std::string describe(const std::vector<TextOverlap>& overlaps);
