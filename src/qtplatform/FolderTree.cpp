#include "qtplatform/FolderTree.h"

#include <QDir>
#include <QFileInfo>

namespace qtplatform {

namespace {

constexpr int kPathRole = Qt::UserRole;
// Marks a folder whose sub-folders are not listed yet; it gives the folder its expand mark.
constexpr int kUnlistedRole = Qt::UserRole + 1;

} // namespace

FolderTree::FolderTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    addFolder(nullptr, QDir::rootPath(), QDir::rootPath());
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { fill(item); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        if (current != nullptr) {
            Q_EMIT folderChosen(current->data(0, kPathRole).toString());
        }
    });
}

QTreeWidgetItem* FolderTree::addFolder(QTreeWidgetItem* parent, const QString& path, const QString& name) {
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, name);
    item->setData(0, kPathRole, path);
    item->setData(0, kUnlistedRole, true);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void FolderTree::fill(QTreeWidgetItem* item) {
    if (!item->data(0, kUnlistedRole).toBool()) {
        return;
    }
    item->setData(0, kUnlistedRole, false);
    const QDir dir(item->data(0, kPathRole).toString());
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        addFolder(item, dir.filePath(name), name);
    }
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidgetItem* FolderTree::childNamed(QTreeWidgetItem* item, const QString& name) {
    fill(item);
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->text(0) == name) {
            return item->child(i);
        }
    }
    // A folder the listing leaves out (a hidden one) is still reachable by its path.
    return addFolder(item, QDir(item->data(0, kPathRole).toString()).filePath(name), name);
}

bool FolderTree::setFolder(const QString& path) {
    const QFileInfo info(path);
    if (!info.isDir()) {
        return false;
    }
    QTreeWidgetItem* item = topLevelItem(0);
    const QStringList parts =
        QDir::cleanPath(info.absoluteFilePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        item->setExpanded(true);
        item = childNamed(item, part);
    }
    item->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item);
    return true;
}

QString FolderTree::folder() const {
    const QTreeWidgetItem* item = currentItem();
    return item != nullptr ? item->data(0, kPathRole).toString() : QString();
}

} // namespace qtplatform
