#include "pages/QtForcePolygonSettings.h"

#include "content/forcepolygon/frmKONTEXT21.h"
#include "qtplatform/FormDesign.h"
#include "qtplatform/QtTextControl.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace pages {

namespace {

// Caption, then the label, box and unit-label rectangles of the margin rows, in mm.
struct MarginLayout {
    const char* caption;
    PictureSettingsForm::MmRect label;
    PictureSettingsForm::MmRect box;
    PictureSettingsForm::MmRect unit;
};
constexpr MarginLayout kMargins[] = {
    {"links", {18.5, 13.2, 6.9, 4.0}, {27.5, 11.6, 17.6, 5.8}, {46.6, 13.2, 5.8, 4.0}},
    {"rechts", {16.4, 19.0, 9.0, 4.0}, {27.5, 18.0, 17.6, 5.8}, {46.6, 19.0, 5.8, 4.0}},
    {"oben", {17.5, 25.4, 7.4, 4.0}, {27.5, 24.3, 17.6, 5.8}, {46.6, 25.4, 5.8, 4.0}},
    {"unten", {16.9, 31.2, 8.2, 4.0}, {27.5, 30.7, 17.6, 5.8}, {46.6, 31.7, 5.8, 4.0}},
};

} // namespace

QtForcePolygonSettings::QtForcePolygonSettings(runctx::WindowHost& host)
    : PictureSettingsForm(host.dialogOwner(), QString::fromUtf8(content::forcepolygon::frmKONTEXT21::kTitle),
                          {QStringLiteral("Maßstäbe"), QStringLiteral("Bild"), QStringLiteral("Elemente")},
                          109.0, 98.9) {
    setObjectName(QStringLiteral("frmKONTEXT21"));
    QWidget* scales = fraREITER(0);
    addLabel(scales, "lblKM_0", QStringLiteral("Kräfte"), {6.3, 9.0, 9.3, 4.0}, true);
    addLabel(scales, "lblKM_1", QStringLiteral("10 mm = "), {12.2, 16.9, 13.8, 4.0});
    m_txtKM = new QLineEdit(scales);
    m_txtKM->setObjectName(QStringLiteral("txtKM"));
    m_txtKM->setGeometry(pixels({27.5, 15.9, 17.2, 5.8}));
    addLabel(scales, "lblKM_2", QStringLiteral("kN"), {46.6, 16.9, 4.0, 4.0});

    QWidget* picture = fraREITER(1);
    addLabel(picture, "lblR", QStringLiteral("Randabstände"), {5.8, 6.9, 21.7, 4.0}, true);
    std::array<data::TextControl*, 4> boxes{};
    for (int i = 0; i < 4; ++i) {
        const auto& m = kMargins[i];
        const auto index = static_cast<std::size_t>(i);
        m_rows[index] = addMarginRow(picture, i, QString::fromLatin1(m.caption), QStringLiteral("mm"),
                                     m.label, m.box, m.unit);
        m_margins[index] = std::make_unique<qtplatform::QtTextControl>(*m_rows[index].box);
        boxes[index] = m_margins[index].get();
    }
    m_km = std::make_unique<qtplatform::QtTextControl>(*m_txtKM);

    run::ProgramRun& run = host.run();
    if (layout::PageRegistry* registry = host.pages()) {
        m_core = std::make_unique<content::forcepolygon::frmKONTEXT21>(
            run.context(), run.dialogs(), run.DEZIMALPUNKT(), *registry,
            content::forcepolygon::frmKONTEXT21::Controls{*m_km, boxes});
        setCore(m_core.get());
    }
}

// The table object is released with the core when the dialog unloads.
QtForcePolygonSettings::~QtForcePolygonSettings() = default;

void QtForcePolygonSettings::open(runctx::WindowHost& host) {
    QtForcePolygonSettings dialog(host);
    dialog.exec();
}

void QtForcePolygonSettings::changeEvent(QEvent* event) {
    PictureSettingsForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && SSTab()->currentIndex() == 0) {
        m_txtKM->selectAll();
        m_txtKM->setFocus();
    }
}

} // namespace pages
