/*
 * Declares a tile that stands for no scene: it counts 0 scenes, gives 0 as its insert place and
 * answers renaming and selection changes with empty bodies.
 */
#ifndef LISTITEMADD_H
#define LISTITEMADD_H

#include "listitemabs.h"

class QLabel;
class QPushButton;

// The first tile of every list; visible on the scenes page only, where it
// starts the import of panoramas.
class ListItemAdd : public ListItemAbs
{
    Q_OBJECT

public:
    explicit ListItemAdd(QWidget* parent = nullptr);

    void startRename() override {}
    int getInsertLocal() override { return 0; }
    int sceneCount() override { return 0; }
    QString itemName() override;

    // Static, so that a caller can compare a name with this marker without having a tile at hand.
    static QString undefinedName() { return QStringLiteral("__Undefined"); }

signals:
    void sigClicked();

public slots:
    void on_pbAdd_clicked();
    void onListTypeChanged(ListType listType) override;
    void onSelectionChanged() override {}

protected:
    void setRenaming(bool) override {}
    // Code that works through the base class gets null for this tile and has to allow for it.
    QLabel* maskLabel() const override { return nullptr; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QPushButton* m_pbAdd = nullptr;
    QLabel* m_lbName = nullptr;
};

#endif // LISTITEMADD_H
