#include "shell/mdiAUTOSTART.h"

#include "run/HelpContexts.h"
#include "run/RunTexts.h"
#include "shell/FormDesign.h"
#include "shell/StartScreenPictures.h"

#include <QFontMetrics>

namespace shell {

namespace {

// The diagram picture's size in twips.
constexpr double kDiagramWidth = 5400;
constexpr double kDiagramHeight = 3600;

} // namespace

mdiAUTOSTART::mdiAUTOSTART(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mdiAUTOSTART"));
    setWindowTitle(QStringLiteral("Quorvalis"));
    setAutoFillBackground(true);
    setProperty(run::HelpContexts::kPropertyName, run::HelpContexts::kStartScreen);

    fraKOPF = new QFrame(this);
    fraKOPF->setObjectName(QStringLiteral("fraKOPF"));
    fraKOPF->setFrameShape(QFrame::Box);
    fraKOPF->setFrameShadow(QFrame::Sunken);
    imgKESL = new QLabel(fraKOPF);
    imgKESL->setObjectName(QStringLiteral("imgKESL"));
    imgKESL->setScaledContents(true);

    // Contact lines: design geometry (twips) and font.
    struct Line {
        double left, top, width, height, points;
        bool bold;
    };
    const Line lines[4] = {{120, 240, 5625, 285, 12, true},
                           {120, 600, 4425, 315, 9.75, true},
                           {120, 930, 4065, 240, 9.75, true},
                           {120, 1380, 6540, 210, 8.25, false}};
    for (std::size_t i = 0; i < lblKOPF.size(); ++i) {
        auto* label = new QLabel(fraKOPF);
        label->setObjectName(QStringLiteral("lblKOPF%1").arg(i));
        label->setFont(FormDesign::arial(lines[i].points, lines[i].bold));
        label->setGeometry(pxRect({lines[i].left, lines[i].top, lines[i].width, lines[i].height}));
        lblKOPF[i] = label;
    }

    lblTITEL = new QLabel(QStringLiteral("Quorvalis"), this);
    lblTITEL->setObjectName(QStringLiteral("lblTITEL"));
    lblTITEL->setFont(FormDesign::arial(33, true));
    lblTITEL->setAlignment(Qt::AlignCenter);

    lblUNTERTITEL = new QLabel(QString(), this);
    lblUNTERTITEL->setObjectName(QStringLiteral("lblUNTERTITEL"));
    lblUNTERTITEL->setFont(FormDesign::arial(33, true));
    lblUNTERTITEL->setAlignment(Qt::AlignCenter);

    imgDIA = new QLabel(this);
    imgDIA->setObjectName(QStringLiteral("imgDIA"));

    lblVERSION = new QLabel(QStringLiteral("Version"), this);
    lblVERSION->setObjectName(QStringLiteral("lblVERSION"));
    lblVERSION->setFont(FormDesign::arial(18, false));

    pgbBERECHNEN = new QProgressBar(this);
    pgbBERECHNEN->setObjectName(QStringLiteral("pgbBERECHNEN"));
    pgbBERECHNEN->setRange(0, 100);
    pgbBERECHNEN->setValue(0);
    pgbBERECHNEN->setTextVisible(false);
    pgbBERECHNEN->setVisible(false);
}

int mdiAUTOSTART::px(double twips) const {
    return FormDesign::pixels(*this, twips);
}

QRect mdiAUTOSTART::pxRect(const StartScreenLayout::Rect& rect) const {
    return QRect(px(rect.left), px(rect.top), px(rect.width), px(rect.height));
}

void mdiAUTOSTART::fillContactBlock(int sprache) {
    const bool english = sprache == run::RunTexts::kEnglish;
    const auto& a = *m_adresse;
    lblKOPF[0]->setText(FormDesign::text(a.FIRMA1()));
    lblKOPF[1]->setText(FormDesign::text(a.PLZ() + ", " + a.STR()));
    lblKOPF[2]->setText(FormDesign::text((english ? "Contact: " : "Ansprechpartner: ") + a.VORSITZ()));
    lblKOPF[3]->setText(FormDesign::text((english ? "Phone: " : "Telefon: ") + a.TEL() + ", " +
                                         "E-Mail: " + a.EMAIL() + ", " + "Internet: " + a.URL()));
    // A contact line longer than its design width widens its label rather than being cut.
    for (QLabel* label : lblKOPF) {
        label->resize(std::max(label->width(), label->sizeHint().width()),
                      std::max(label->height(), label->sizeHint().height()));
    }
}

void mdiAUTOSTART::Form_Load(double innerWidthTwips, double innerHeightTwips, std::function<int()> sprache) {
    // 1. to 4. The labels.
    lblVERSION->setText(QStringLiteral("Version "));
    m_adresse = std::make_unique<platform::clsADRESSE>(sprache);
    fillContactBlock(sprache ? sprache() : 0);
    lblTITEL->setText(FormDesign::text(run::RunTexts::productTitle()));
    lblUNTERTITEL->setText(QString());
    lblVERSION->setText(lblVERSION->text() + QStringLiteral("November 2002"));

    // 5. The layout, once.
    StartScreenLayout::Inputs in;
    in.innerWidth = innerWidthTwips;
    in.innerHeight = innerHeightTwips;
    in.logoAspect = 1;
    in.diagramWidth = kDiagramWidth;
    in.diagramHeight = kDiagramHeight;
    in.versionTextHeight = QFontMetrics(font()).height() * 1440.0 / logicalDpiY();
    m_layout = StartScreenLayout::compute(in);

    fraKOPF->setGeometry(pxRect(m_layout.fraKOPF));
    const QRect logo = pxRect(m_layout.imgKESL);
    imgKESL->setGeometry(logo);
    imgKESL->setPixmap(StartScreenPictures::logo(std::max(1, logo.height())));
    lblTITEL->setGeometry(pxRect(m_layout.lblTITEL));
    // The subtitle is centred on its own narrow design width; it grows to either side with its text.
    QRect subtitle = pxRect(m_layout.lblUNTERTITEL);
    const int textWidth = QFontMetrics(lblUNTERTITEL->font()).horizontalAdvance(lblUNTERTITEL->text());
    if (textWidth > subtitle.width()) {
        subtitle.adjust(-(textWidth - subtitle.width()) / 2, 0, (textWidth - subtitle.width() + 1) / 2, 0);
    }
    lblUNTERTITEL->setGeometry(subtitle);
    const QRect diagram = pxRect(m_layout.imgDIA);
    imgDIA->setGeometry(diagram);
    imgDIA->setPixmap(StartScreenPictures::diagram(diagram.size()));
    // The version line keeps its design place and grows to the right where the font needs more room.
    QRect version = pxRect(m_layout.lblVERSION);
    version.setWidth(std::max(version.width(), lblVERSION->sizeHint().width()));
    version.setHeight(std::max(version.height(), lblVERSION->sizeHint().height()));
    lblVERSION->setGeometry(version);
    pgbBERECHNEN->setGeometry(pxRect(m_layout.pgbBERECHNEN));
    pgbBERECHNEN->setVisible(false);
}

} // namespace shell
