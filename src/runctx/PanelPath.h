#pragma once

#include <QString>

namespace runctx {

// The projects folder as status panel 1 shows it: a path longer than 20 characters loses its leading folders,
// one at a time, until at most 20 remain, and is marked by a leading " ... ". When the remaining tail still
// exceeds 20 characters and holds no further separator to cut at (a long last folder name), the panel shows
// " ... " and the last 20 characters.
class PanelPath {
public:
    static constexpr int kMaxLength = 20;
    static QString shorten(const QString& path, QChar separator);
};

} // namespace runctx
