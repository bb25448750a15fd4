#include "shell/frmINFO.h"

#include "platform/Dialogs.h"
#include "platform/ProductInfo.h"
#include "platform/clsADRESSE.h"
#include "qtplatform/CaptionFit.h"
#include "run/RunTexts.h"
#include "shell/FormDesign.h"
#include "shell/StartScreenPictures.h"
#include "shell/mdiAUTOSTART.h"
#include "vb/VbError.h"

namespace shell {

namespace {

constexpr double kLabelLeft = 1800;
constexpr double kLabelRight = 9030;

} // namespace

frmINFO::frmINFO(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmINFO"));
    setWindowTitle(QStringLiteral("Info zu ") + FormDesign::text(platform::ProductInfo::productName));
    setFont(FormDesign::arial(8.25, false));
    setFixedSize(px(9180), px(7350));

    const double contactTops[8] = {90, 330, 560, 810, 1140, 1320, 1500, 1680};
    for (std::size_t i = 0; i < lblADRESSE.size(); ++i) {
        lblADRESSE[i] = label(QStringLiteral("lblADRESSE%1").arg(i), contactTops[i],
                              i < 4 ? FormDesign::arial(9.75, true) : font());
    }
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("linTRENNER"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(px(90), px(1920) - 1, px(9030 - 90), 3);

    const double infoTops[7] = {2610, 2850, 3180, 3570, 3840, 4110, 4380};
    for (std::size_t i = 0; i < lblINFO.size(); ++i) {
        const bool title = i == 1 || i == 2;
        lblINFO[i] = label(QStringLiteral("lblINFO%1").arg(i), infoTops[i],
                           title ? FormDesign::arial(12, true) : font());
    }
    lblINFO[6]->setWordWrap(true);
    lblINFO[6]->resize(lblINFO[6]->width(), px(900));
    lblINFO[6]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The maker's logo beside the contact block, the product family's beside the program lines.
    auto* imgKESL = new QLabel(this);
    imgKESL->setObjectName(QStringLiteral("imgKESL"));
    imgKESL->setGeometry(px(240), px(240), px(1320), px(1320));
    imgKESL->setPixmap(StartScreenPictures::logo(px(1320)));
    auto* imgFAMILIE = new QLabel(this);
    imgFAMILIE->setObjectName(QStringLiteral("imgFAMILIE"));
    imgFAMILIE->setGeometry(px(120), px(2610), px(1560), px(1040));
    imgFAMILIE->setPixmap(StartScreenPictures::diagram(QSize(px(1560), px(1040))));

    cmdSCHLIESSEN = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN->setObjectName(QStringLiteral("cmdSCHLIESSEN"));
    cmdSCHLIESSEN->setFont(FormDesign::arial(11.25, false));
    cmdSCHLIESSEN->setGeometry(px(6330), px(6420), px(1600), px(400));
    cmdSCHLIESSEN->setDefault(true);
    cmdSCHLIESSEN->setAutoDefault(true);
    connect(cmdSCHLIESSEN, &QPushButton::clicked, this, &QDialog::accept);
}

int frmINFO::px(double twips) const {
    return FormDesign::pixels(*this, twips);
}

QLabel* frmINFO::label(const QString& name, double topTwips, const QFont& labelFont) {
    // Design text: the control's name, which a failed load leaves standing.
    auto* created = new QLabel(name, this);
    created->setObjectName(name);
    created->setFont(labelFont);
    const int height = QFontMetrics(labelFont).height() + 2;
    created->setGeometry(px(kLabelLeft), px(topTwips), px(kLabelRight - kLabelLeft), height);
    return created;
}

QString frmINFO::developersText(const QString& developers) {
    constexpr qsizetype kLongest = 50;
    if (developers.size() <= kLongest) {
        return developers;
    }
    const qsizetype comma = developers.indexOf(QLatin1Char(','), kLongest - 1);
    if (comma < 0) {
        return developers;
    }
    return developers.left(comma + 1) + QStringLiteral(" ...");
}

void frmINFO::Form_Load(int sprache, const mdiAUTOSTART* startScreen, platform::Dialogs& dialogs) {
    if (auto filled = fill(sprache, startScreen); !filled) {
        dialogs.messageBox(vb::errorBoxText(filled.error()), platform::MsgButtons::Ok,
                           platform::MsgIcon::Exclamation, platform::ProductInfo::productName);
    }
    qtplatform::CaptionFit::fit(*this);
}

vb::Status frmINFO::fill(int sprache, const mdiAUTOSTART* startScreen) {
    const platform::clsADRESSE adresse([sprache] { return sprache; });
    const QString developers = developersText(FormDesign::text(platform::ProductInfo::developers));
    lblADRESSE[0]->setText(FormDesign::text(adresse.FIRMA1()));
    lblADRESSE[1]->setText(FormDesign::text(adresse.FIRMA2()));
    lblADRESSE[2]->setText(FormDesign::text(adresse.PLZ() + ", " + adresse.STR()));
    lblADRESSE[5]->setText(FormDesign::text("Fax: " + adresse.FAX()));
    lblADRESSE[6]->setText(FormDesign::text("E-Mail: " + adresse.EMAIL()));
    lblADRESSE[7]->setText(FormDesign::text("Internet: " + adresse.URL()));

    const bool english = sprache == run::RunTexts::kEnglish;
    if (!english && sprache != run::RunTexts::kGerman) {
        return {};
    }
    const QString program = FormDesign::text(platform::ProductInfo::productName);
    setWindowTitle((english ? QStringLiteral("Info of ") : QStringLiteral("Info zu ")) + program);
    lblADRESSE[3]->setText(
        FormDesign::text((english ? "Head of Found.: " : "Vorsitzender: ") + adresse.VORSITZ()));
    lblADRESSE[4]->setText(FormDesign::text((english ? "Phone: " : "Telefon: ") + adresse.TEL()));
    lblINFO[0]->setText(FormDesign::text(run::RunTexts::windowCaption()));
    if (startScreen == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    lblINFO[1]->setText(startScreen->lblTITEL->text());
    lblINFO[2]->setText(startScreen->lblUNTERTITEL->text());
    lblINFO[3]->setText(QStringLiteral("(") + program + QStringLiteral(".exe)"));
    lblINFO[4]->setText(startScreen->lblVERSION->text());
    lblINFO[5]->setText(FormDesign::text(platform::ProductInfo::copyright));
    lblINFO[6]->setText(
        (english ? QStringLiteral("Program developed by: ") : QStringLiteral("Programmentwicklung: ")) +
        developers);
    if (english) {
        cmdSCHLIESSEN->setText(QStringLiteral("Done"));
    }
    return {};
}

} // namespace shell
