#include "shell/mdiAUTOSTART.h"

#include <QVBoxLayout>

namespace shell {

mdiAUTOSTART::mdiAUTOSTART(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mdiAUTOSTART"));
    setWindowTitle(QStringLiteral("Quorvalis"));
    setAutoFillBackground(true);

    lblTITEL = new QLabel(QStringLiteral("Quorvalis"), this);
    lblTITEL->setObjectName(QStringLiteral("lblTITEL"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(33);
    titleFont.setBold(true);
    lblTITEL->setFont(titleFont);
    lblTITEL->setAlignment(Qt::AlignCenter);

    lblUNTERTITEL = new QLabel(QString(), this);
    lblUNTERTITEL->setObjectName(QStringLiteral("lblUNTERTITEL"));
    lblUNTERTITEL->setFont(titleFont);
    lblUNTERTITEL->setAlignment(Qt::AlignCenter);

    lblVERSION = new QLabel(QStringLiteral("Version November 2002"), this);
    lblVERSION->setObjectName(QStringLiteral("lblVERSION"));
    QFont versionFont(QStringLiteral("Arial"));
    versionFont.setPointSizeF(18);
    lblVERSION->setFont(versionFont);

    pgbBERECHNEN = new QProgressBar(this);
    pgbBERECHNEN->setObjectName(QStringLiteral("pgbBERECHNEN"));
    pgbBERECHNEN->setRange(0, 100);
    pgbBERECHNEN->setValue(0);
    pgbBERECHNEN->setTextVisible(false);
    pgbBERECHNEN->setFixedSize(275, 23);
    pgbBERECHNEN->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(13, 13, 13, 13);
    layout->addStretch(2);
    layout->addWidget(lblTITEL);
    layout->addWidget(lblUNTERTITEL);
    layout->addStretch(3);
    layout->addWidget(pgbBERECHNEN, 0, Qt::AlignLeft);
    layout->addSpacing(46);
    layout->addWidget(lblVERSION, 0, Qt::AlignLeft);
}

} // namespace shell
