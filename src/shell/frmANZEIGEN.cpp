#include "shell/frmANZEIGEN.h"

#include "platform/Language.h"
#include "qtplatform/CaptionFit.h"
#include "shell/FormDesign.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

#include <string>

namespace shell {

namespace {

// The leading number of the box (a point as its decimal sign) rounded half to even; 0 without one.
std::int64_t boxNumber(const QString& text) {
    const auto value = vb::Val(text.toStdString());
    return value.ok() ? vb::roundHalfEven(*value) : 0;
}

bool isNumeric(const QString& text) {
    const std::string s = text.toStdString();
    return vb::IsNumeric(s, '.') || vb::IsNumeric(s, ',');
}

} // namespace

frmANZEIGEN::frmANZEIGEN(const std::vector<Page>& pages, int count, int activePage, int language,
                         QWidget* owner)
    : QDialog(owner, Qt::Tool), m_count(count) {
    setObjectName(QStringLiteral("frmANZEIGEN"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Anzeigen"));
    setFont(FormDesign::arial(11.25, false));
    setFixedSize(px(3300), px(1875));
    const auto place = [this](QWidget* w, double left, double top, double width, double height) {
        w->setGeometry(px(left), px(top), px(width), px(height));
    };
    for (int i = 0; i < 2; ++i) {
        lblSEITEN[i] = new QLabel(this);
        lblSEITEN[i]->setObjectName(QStringLiteral("lblSEITEN(%1)").arg(i));
    }
    place(lblSEITEN[0], 240, 300, 1905, 255);
    lblSEITEN[0]->setText(QStringLiteral("Vorhandene Seiten:"));
    place(lblSEITEN[1], 2820, 300, 270, 255);
    lblSEITEN[1]->setFont(FormDesign::arial(11.25, true));
    lblSEITE = new QLabel(QStringLiteral("Anzeigen: "), this);
    lblSEITE->setObjectName(QStringLiteral("lblSEITE"));
    // Wide enough up to the number box for the English caption in this platform's Arial.
    place(lblSEITE, 240, 660, 2400, 255);
    txtSEITE = new QLineEdit(this);
    txtSEITE->setObjectName(QStringLiteral("txtSEITE"));
    place(txtSEITE, 2670, 600, 405, 375);
    txtSEITE->installEventFilter(this);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(line, 240, 1200, 2820, 30);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    place(cmdOK, 210, 1320, 1400, 400);
    cmdABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdABBRECHEN->setObjectName(QStringLiteral("cmdABBRECHEN"));
    place(cmdABBRECHEN, 1710, 1320, 1400, 400);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdABBRECHEN, &QPushButton::clicked, this, [this] { cmdABBRECHEN_Click(); });

    // The load.
    if (platform::isEnglish(language)) {
        setEnglishCaptions();
    }
    for (const Page& page : pages) {
        m_pages.emplace_back(page.window);
        m_numbers.push_back(page.number);
        if (page.window != nullptr) {
            ++m_pagesLoaded;
            connect(page.window, &QObject::destroyed, this, [this] {
                if (--m_pagesLoaded == 0) {
                    cmdABBRECHEN_Click();
                }
            });
        }
    }
    if (activePage > 0) {
        txtSEITE->setText(QString::number(activePage));
    }
    lblSEITEN[1]->setText(QString::number(m_count));
    qtplatform::CaptionFit::fit(*this);
}

void frmANZEIGEN::setEnglishCaptions() {
    setWindowTitle(QStringLiteral("Show"));
    lblSEITEN[0]->setText(QStringLiteral("Available Pages:"));
    lblSEITE->setText(QStringLiteral("Show Page Nr.: "));
    cmdOK->setText(QStringLiteral("OK"));
    cmdABBRECHEN->setText(QStringLiteral("Cancel"));
}

int frmANZEIGEN::px(double twips) const {
    return FormDesign::pixels(*this, twips);
}

bool frmANZEIGEN::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        Form_Activate();
    }
    return QDialog::event(event);
}

bool frmANZEIGEN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSEITE && event->type() == QEvent::FocusOut) {
        txtSEITE_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmANZEIGEN::Form_Activate() {
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        move(static_cast<int>(area.width() - 1.5 * width()), area.height() - 2 * height());
    }
    txtSEITE->setFocus();
    txtSEITE->setSelection(0, 1);
}

void frmANZEIGEN::txtSEITE_LostFocus() {
    if (!isNumeric(txtSEITE->text())) {
        txtSEITE->setText(QStringLiteral("1"));
    }
    std::int64_t number = boxNumber(txtSEITE->text());
    const auto count = static_cast<std::int64_t>(m_count);
    if (number > count) {
        number = count;
    }
    if (number < 1) {
        number = 1;
    }
    txtSEITE->setText(QString::number(number));
}

void frmANZEIGEN::cmdOK_Click() {
    const std::int64_t chosen = boxNumber(txtSEITE->text());
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        QMdiSubWindow* page = m_pages[i];
        if (page == nullptr) {
            continue;
        }
        if (m_numbers[i] == chosen) {
            page->showMaximized();
        } else {
            page->hide();
        }
    }
    accept();
}

void frmANZEIGEN::cmdABBRECHEN_Click() {
    reject();
}

} // namespace shell
