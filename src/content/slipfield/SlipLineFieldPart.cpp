/*
 * Finds the box the picture frames when a wall's net runs far below the wall. One step reads the
 * net, the wall's point numbers and the height from the page's tables; the other is plain geometry
 * on those lists and touches no table. The geometry first settles a depth limit from the rows
 * meeting the wall, then boxes the net points down to it. An empty result makes the picture fit
 * its frame to the whole net.
 */
#include "content/slipfield/SlipLineFieldPart.h"

#include "data/RecordSet.h"
#include "data/clsDATEN.h"
#include "layout/PageForm.h"

#include <algorithm>
#include <map>
#include <set>

namespace content::slipfield {

namespace {

// The line of the evaluation lines (A6.I1) that runs along boundary 2.
constexpr int kBoundary2Line = 7;
// A wall point this close above h counts as at h, m.
constexpr double kAtHeight = 1e-6;

} // namespace

std::optional<SlipLineFieldPart::Box>
SlipLineFieldPart::wallWithinHeight(const std::vector<NetPoint>& net, const std::vector<std::int64_t>& wall,
                                    double HB) {
    // Written as a negation so that a height that is not a number is turned away too.
    if (net.empty() || !(HB > 0)) {
        return std::nullopt;
    }
    std::map<std::int64_t, const NetPoint*> byNumber;
    for (const NetPoint& p : net) {
        // The map points into net, which must stay unchanged meanwhile; of two points with the
        // same number the first is kept.
        byNumber.emplace(p.J, &p);
    }
    std::vector<const NetPoint*> wallPoints;
    for (const std::int64_t J : wall) {
        if (const auto it = byNumber.find(J); it != byNumber.end()) {
            wallPoints.push_back(it->second);
        }
    }
    std::sort(wallPoints.begin(), wallPoints.end(),
              [](const NetPoint* a, const NetPoint* b) { return a->z < b->z; });
    // z grows downward, so the first hit in sorted order is the shallowest point at or below h.
    // With h = 5, a point at 4.9999995 still counts.
    const auto reaching = std::find_if(wallPoints.begin(), wallPoints.end(),
                                       [HB](const NetPoint* p) { return p->z >= HB - kAtHeight; });
    if (reaching == wallPoints.end()) {
        return std::nullopt;
    }
    // The rows that reach the wall within h, and how deep they go.
    std::set<std::int64_t> rows;
    double deepest = (*reaching)->z;
    for (auto it = wallPoints.begin(); it != std::next(reaching); ++it) {
        deepest = std::max(deepest, (*it)->z);
        // Block 0 means no row; inserting it would tie unrelated points together.
        if ((*it)->block != 0) {
            rows.insert((*it)->block);
        }
    }
    double netDeepest = net.front().z;
    for (const NetPoint& p : net) {
        netDeepest = std::max(netDeepest, p.z);
        // A row can dip below its wall point: if that lies at 5.2 and the row reaches 6.1, the
        // limit becomes 6.1.
        if (p.block != 0 && rows.contains(p.block)) {
            deepest = std::max(deepest, p.z);
        }
    }
    if (deepest >= netDeepest) {
        return std::nullopt;
    }
    std::optional<Box> box;
    for (const NetPoint& p : net) {
        if (p.z > deepest) {
            continue;
        }
        if (!box) {
            // Starting from a real point keeps the world origin out of the box.
            box = Box{p.x, p.x, p.z, p.z};
        }
        box->x0 = std::min(box->x0, p.x);
        box->x1 = std::max(box->x1, p.x);
        box->z0 = std::min(box->z0, p.z);
        box->z1 = std::max(box->z1, p.z);
    }
    return box;
}

std::optional<SlipLineFieldPart::Box> SlipLineFieldPart::of(layout::PageForm& page) {
    data::clsDATEN* E2 = page.table("E2");
    data::clsDATEN* A2 = page.table("A2");
    data::clsDATEN* A6 = page.table("A6");
    if (!page.DK() || E2 == nullptr || A2 == nullptr || A6 == nullptr) {
        return std::nullopt;
    }
    std::int16_t PTYP = 0;
    double HB = 0;
    if (!E2->DTVI("PTYP", PTYP) || !E2->DTVD("HB", HB) || (PTYP != 1 && PTYP != 2)) {
        return std::nullopt;
    }
    const auto points = A2->readColumns({"J", "IDBLOCK", "X", "Z"});
    const auto line =
        A6->readColumns({"PUNKTNR"}, data::Keys("I1", data::Variant(std::int16_t{kBoundary2Line})));
    if (!points || !line) {
        return std::nullopt;
    }
    std::vector<NetPoint> net;
    net.reserve((*points).size());
    for (const auto& row : (*points).rows) {
        // A null block is tolerated and becomes 0 below, but a point needs its number and both
        // coordinates.
        if (row[0].isNull() || row[2].isNull() || row[3].isNull()) {
            continue;
        }
        net.push_back({static_cast<std::int64_t>(row[0].number()),
                       row[1].isNull() ? 0 : static_cast<std::int64_t>(row[1].number()), row[2].number(),
                       row[3].number()});
    }
    std::vector<std::int64_t> wall;
    for (const auto& row : (*line).rows) {
        if (!row[0].isNull()) {
            wall.push_back(static_cast<std::int64_t>(row[0].number()));
        }
    }
    return wallWithinHeight(net, wall, HB);
}

} // namespace content::slipfield
