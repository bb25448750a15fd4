#pragma once

#include <QString>
#include <QTreeWidget>

namespace qtplatform {

// A folder chooser in place of a drive list and a folder list: one tree of the file system's folders from
// its root, opened down to a start folder. A folder lists its sub-folders when it is first expanded; one that
// cannot be read lists none. Making a folder current (by click, by keys or by setFolder) emits folderChosen.
class FolderTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);

    // Opens the tree down to the existing folder `path` and makes it current. False when there is no such
    // folder.
    bool setFolder(const QString& path);
    // The current folder's path; empty before one was chosen.
    QString folder() const;

Q_SIGNALS:
    void folderChosen(const QString& path);

private:
    // Lists the sub-folders of `item` once.
    void fill(QTreeWidgetItem* item);
    QTreeWidgetItem* childNamed(QTreeWidgetItem* item, const QString& name);
    QTreeWidgetItem* addFolder(QTreeWidgetItem* parent, const QString& path, const QString& name);
};

} // namespace qtplatform
