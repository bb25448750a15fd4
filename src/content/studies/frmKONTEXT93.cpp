#include "content/studies/frmKONTEXT93.h"

#include "content/studies/InfluenceChartPicture.h"
#include "data/ComboControl.h"
#include "data/OptionControl.h"
#include "data/TextControl.h"
#include "data/clsDATEN.h"

namespace content::studies {

namespace {

const char* const kMarginColumns[] = {"RL", "RR", "RO", "RU"};

data::Keys row93() {
    return {"IDOBJEKT", InfluenceChartPicture::kObject};
}

} // namespace

frmKONTEXT93::frmKONTEXT93(data::DataContext& context, platform::Dialogs& dialogs, std::string DEZIMALPUNKT,
                           Controls controls, std::function<void()> redraw)
    : layout::PictureSettingsDialog(dialogs, kTitle, std::move(DEZIMALPUNKT)), m_context(context),
      m_c(controls), m_redraw(std::move(redraw)) {}

frmKONTEXT93::~frmKONTEXT93() = default;

void frmKONTEXT93::load(layout::StepRunner& steps) {
    // Loading has no box of its own: a read the table object cannot make shows that object's message.
    steps.always([&] {
        m_G0 = std::make_unique<data::clsDATEN>(m_context);
        m_A1 = std::make_unique<data::clsDATEN>(m_context);
        m_G0->ETABELLE("G0");
        m_A1->ETABELLE("A1");

        const std::pair<data::ComboControl*, const std::vector<double>*> lists[] = {
            {&m_c.lists.cboXMIN, &InfluenceChartPicture::xStarts()},
            {&m_c.lists.cboXDIFF, &InfluenceChartPicture::xLengths()},
            {&m_c.lists.cboYMIN, &InfluenceChartPicture::yStarts()},
            {&m_c.lists.cboYDIFF, &InfluenceChartPicture::yLengths()}};
        // Each showing is a fresh dialog: the lists start empty.
        for (const auto& [list, entries] : lists) {
            fillList(*list, *entries);
        }
        for (std::size_t i = 0; i < m_c.margins.size(); ++i) {
            (void)m_G0->DTFT(kMarginColumns[i], *m_c.margins[i], row93());
        }
        const std::pair<const char*, float*> ranges[] = {{"XMIN", &m_ranges.XMIN},
                                                         {"XMAX", &m_ranges.XMAX},
                                                         {"YMIN", &m_ranges.YMIN},
                                                         {"YMAX", &m_ranges.YMAX}};
        for (const auto& [column, value] : ranges) {
            *value = 0;
            (void)m_G0->DTVS(column, *value, row93());
        }
        selectRanges(m_c.lists, m_ranges);

        // A factor outside 0 to 2 (not stored by this dialog) switches no option on, and OK then keeps it.
        std::int16_t BOA12 = 0;
        (void)m_A1->DTVI("BOA12", BOA12);
        if (BOA12 >= 0 && BOA12 < static_cast<std::int16_t>(m_c.optBOA12.size())) {
            m_c.optBOA12[static_cast<std::size_t>(BOA12)]->Value(true);
        }
    });
}

void frmKONTEXT93::store(layout::StepRunner& steps) {
    readRanges(steps, m_c.lists, m_ranges);
    for (std::size_t i = 0; i < m_c.margins.size(); ++i) {
        steps.always([&, i] { (void)m_G0->DFTT(kMarginColumns[i], *m_c.margins[i], row93()); });
    }
    const std::pair<const char*, float> values[] = {{"MX", 0.0F},
                                                    {"MY", 0.0F},
                                                    {"XMIN", m_ranges.XMIN},
                                                    {"XMAX", m_ranges.XMAX},
                                                    {"YMIN", m_ranges.YMIN},
                                                    {"YMAX", m_ranges.YMAX}};
    for (const auto& [column, value] : values) {
        steps.always([&, column = column, value = value] { (void)m_G0->DVTS(column, value, row93()); });
    }
    steps.always([&] {
        for (std::size_t i = 0; i < m_c.optBOA12.size(); ++i) {
            if (m_c.optBOA12[i]->Value()) {
                (void)m_A1->DVTI("BOA12", static_cast<std::int16_t>(i));
                return;
            }
        }
    });
    steps.always([&] {
        if (m_redraw) {
            m_redraw();
        }
    });
}

} // namespace content::studies
