#include "runctx/PanelPath.h"

namespace runctx {

QString PanelPath::shorten(const QString& path, QChar separator) {
    if (path.size() <= kMaxLength) {
        return path;
    }
    QString s = path;
    qsizetype cut = 1; // zero-based: the first cut drops the first character
    while (s.size() > kMaxLength) {
        if (cut < 0) {
            // No separator left to cut at: keep the tail.
            s = s.right(kMaxLength);
            break;
        }
        s = s.mid(cut);
        // The next cut point is the first separator from the third character on.
        cut = s.indexOf(separator, 2);
    }
    return QStringLiteral(" ... ") + s;
}

} // namespace runctx
