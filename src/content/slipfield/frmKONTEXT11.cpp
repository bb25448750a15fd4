/*
 * Moves the picture's settings between the dialog's controls and the tables: scales, margins and
 * axis ranges in row 11 of G0, switches in A1. Loading creates the table objects and reads DK,
 * both of which storing relies on, so load has to come first. The scale boxes show stored values
 * multiplied by MX and 10, and storing undoes this through divide. That makes MX the value
 * everything else hangs on: it is read from its box before MSP and MK are converted, and the
 * redraw follows once all values are written.
 */
#include "content/slipfield/frmKONTEXT11.h"

#include "data/CheckControl.h"
#include "data/ComboControl.h"
#include "data/TextControl.h"
#include "data/clsDATEN.h"
#include "vb/DecimalSign.h"
#include "vb/VbConvert.h"
#include "vb/VbError.h"
#include "vb/VbFormat.h"

#include <cmath>

namespace content::slipfield {

namespace {

constexpr int kObject = 11;

data::Keys row11() {
    return {"IDOBJEKT", kObject};
}

} // namespace

namespace {

// Appends from, from + step, ... to (whole numbers), each divided by `divisor`.
void appendSteps(std::vector<double>& v, int from, int to, int step, double divisor = 1) {
    // Counting in whole numbers and dividing at the end keeps rounding errors from adding up: 1 to
    // 9 with divisor 10 gives exactly nine entries, 0.1 to 0.9.
    for (int i = from; i <= to; i += step) {
        v.push_back(i / divisor);
    }
}

// 0.1 to 0.9, 1 to 10, 20 to 100: the positive part of both kinds of lists.
void appendLengths(std::vector<double>& v) {
    appendSteps(v, 1, 9, 1, 10);
    appendSteps(v, 1, 10, 1);
    appendSteps(v, 20, 100, 10);
}

} // namespace

const std::vector<double>& frmKONTEXT11::startEntries() {
    // Built once, at the first call, in ascending order: 10 tens, 9 ones, 10 tenths from -0.9 to 0
    // and the 28 positive lengths make 57. Zero comes in with the tenths, so it appears once.
    static const std::vector<double> entries = [] {
        std::vector<double> v;
        appendSteps(v, -100, -10, 10);
        appendSteps(v, -9, -1, 1);
        appendSteps(v, -9, 0, 1, 10);
        appendLengths(v);
        return v;
    }();
    return entries;
}

const std::vector<double>& frmKONTEXT11::lengthEntries() {
    static const std::vector<double> entries = [] {
        std::vector<double> v;
        appendLengths(v);
        return v;
    }();
    return entries;
}

bool frmKONTEXT11::leftOutWithDK(int n) {
    return n == 3 || n == 4 || n == 7 || n == 8 || n == 11;
}

frmKONTEXT11::frmKONTEXT11(data::DataContext& run, platform::Dialogs& dialogs, std::string DEZIMALPUNKT,
                           Controls controls, std::function<void()> redraw)
    : layout::PictureSettingsDialog(dialogs, kTitle, DEZIMALPUNKT), m_run(run), m_c(controls),
      m_redraw(std::move(redraw)), m_decimalSign(vb::decimalSignOf(DEZIMALPUNKT)) {}

frmKONTEXT11::~frmKONTEXT11() = default;

// Turns a number from a box into the stored scale, the reverse of load's multiplication: with MX
// 0.5 an entry of 20 is stored as 20 / 0.5 / 10 = 4, and load shows 4 * 0.5 * 10 = 20 again. On an
// error the target keeps its old value.
vb::Status frmKONTEXT11::divide(float numerator, float& target) const {
    // Float division by zero gives infinity or NaN instead of an error, so zero is caught
    // beforehand and reported as Visual Basic does: overflow for 0 / 0, division by zero
    // otherwise.
    if (m_MX == 0.0F) {
        return vb::runtimeError(numerator == 0.0F ? vb::kOverflow : vb::kDivisionByZero);
    }
    const float q = numerator / m_MX / 10.0F;
    if (!std::isfinite(q)) {
        return vb::runtimeError(vb::kOverflow);
    }
    target = q;
    return {};
}

void frmKONTEXT11::load(layout::StepRunner& steps) {
    steps.always([&] {
        m_G0 = std::make_unique<data::clsDATEN>(m_run);
        m_A1 = std::make_unique<data::clsDATEN>(m_run);
        m_A5 = std::make_unique<data::clsDATEN>(m_run);
        m_G0->ETABELLE("G0");
        m_A1->ETABELLE("A1");
        m_A5->ETABELLE("A5");
        // Cleared before the read so that a value from an earlier showing cannot survive a read
        // that delivers nothing. The loop over the switches below depends on it.
        m_DK = false;
        (void)m_A5->DTVB("DK", m_DK);

        fillList(m_c.cboXMIN, startEntries());
        fillList(m_c.cboXDIFF, lengthEntries());
        fillList(m_c.cboYMIN, startEntries());
        fillList(m_c.cboYDIFF, lengthEntries());

        (void)m_G0->DTFT("RL", m_c.txtRL, row11());
        (void)m_G0->DTFT("RR", m_c.txtRR, row11());
        (void)m_G0->DTFT("RO", m_c.txtRO, row11());
        (void)m_G0->DTFT("RU", m_c.txtRU, row11());

        const std::pair<const char*, float*> singles[] = {{"MX", &m_MX},
                                                          {"XMIN", &m_ranges.XMIN},
                                                          {"XMAX", &m_ranges.XMAX},
                                                          {"YMIN", &m_ranges.YMIN},
                                                          {"YMAX", &m_ranges.YMAX},
                                                          {"MSP", &m_MSP},
                                                          {"MK", &m_MK}};
        for (const auto& [column, value] : singles) {
            *value = 0;
            (void)m_G0->DTVS(column, *value, row11());
        }

        for (int n = 1; n <= 11; ++n) {
            if (!(m_DK && leftOutWithDK(n))) {
                (void)m_A1->DTFC("BOA" + std::to_string(n), *m_c.chkBOA[static_cast<std::size_t>(n - 1)]);
            }
        }

        m_c.txtMSP.Text(vb::CStr(m_MSP * m_MX * 10.0F, m_decimalSign));
        m_c.txtMK.Text(vb::CStr(m_MK * m_MX * 10.0F, m_decimalSign));
        m_c.txtMX.Text(vb::CStr(m_MX * 10.0F, m_decimalSign));

        selectRanges(lists(), m_ranges);

        // The boxes first receive the unrounded text and are then cut to one decimal. What store
        // later parses is this rounded text, so 12.34 comes back as 12.3.
        for (data::TextControl* box :
             {&m_c.txtRL, &m_c.txtRR, &m_c.txtRO, &m_c.txtRU, &m_c.txtMSP, &m_c.txtMK}) {
            box->Text(vb::Format(box->Text(), "#0.0", m_decimalSign));
        }
        m_c.txtMX.Text(vb::Format(m_c.txtMX.Text(), "#0.0###", m_decimalSign));
    });
}

void frmKONTEXT11::store(layout::StepRunner& steps) {
    readRanges(steps, lists(), m_ranges);
    // Has to run before the two conversions below, because divide uses the new m_MX. An entry of 5
    // per 10 mm becomes 0.5.
    steps([&]() -> vb::Status {
        const auto v = single(m_c.txtMX.Text());
        if (!v) {
            return v.error();
        }
        m_MX = *v / 10.0F;
        return {};
    });
    for (auto [box, target] : {std::pair{&m_c.txtMSP, &m_MSP}, std::pair{&m_c.txtMK, &m_MK}}) {
        steps([&, box = box, target = target]() -> vb::Status {
            const auto v = single(box->Text());
            if (!v) {
                return v.error();
            }
            return divide(*v, *target);
        });
    }
    const std::pair<const char*, data::TextControl*> margins[] = {
        {"RL", &m_c.txtRL}, {"RR", &m_c.txtRR}, {"RO", &m_c.txtRO}, {"RU", &m_c.txtRU}};
    for (const auto& [column, box] : margins) {
        steps.always([&, column = column, box = box] { (void)m_G0->DFTT(column, *box, row11()); });
    }
    // The pairs copy the members' values here, so the steps above must be done by now. MY repeats
    // MX and MYMX is 1, which keeps both axes at one scale.
    const std::pair<const char*, float> values[] = {{"MX", m_MX},
                                                    {"MY", m_MX},
                                                    {"MYMX", 1.0F},
                                                    {"XMIN", m_ranges.XMIN},
                                                    {"XMAX", m_ranges.XMAX},
                                                    {"YMIN", m_ranges.YMIN},
                                                    {"YMAX", m_ranges.YMAX},
                                                    {"MSP", m_MSP},
                                                    {"MK", m_MK}};
    for (const auto& [column, value] : values) {
        steps.always([&, column = column, value = value] { (void)m_G0->DVTS(column, value, row11()); });
    }
    // The same condition as in load: a box that was not filled from the table must not overwrite
    // the stored switch.
    for (int n = 1; n <= 11; ++n) {
        if (!(m_DK && leftOutWithDK(n))) {
            steps.always([&, n] {
                (void)m_A1->DFTC("BOA" + std::to_string(n), *m_c.chkBOA[static_cast<std::size_t>(n - 1)]);
            });
        }
    }
    // Comes last so that the picture is drawn from the values just written. An empty function is
    // skipped, as calling it would throw.
    steps.always([&] {
        if (m_redraw) {
            m_redraw();
        }
    });
}

} // namespace content::slipfield
