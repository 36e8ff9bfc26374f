#ifndef MASKWIDGET_H
#define MASKWIDGET_H

#include <QColor>
#include <QSet>
#include <QStringList>
#include <QWidget>

// A translucent dim laid over the main widget while a modal dialog, or one
// of the named windows, is shown. It is a child of the main widget that
// paints a see-through colour, so it dims alike with or without a
// compositing window manager. It watches every object of the application
// and stays while any of those windows is open.
class MaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaskWidget(QWidget* parent = nullptr);

    // The widget the dim covers; the mask becomes its child.
    void setMainWidget(QWidget* mainWidget);
    void setDialogNames(const QStringList& dialogNames);
    void setDialogNames(const QString& dialogName);
    QStringList dialogNames() const { return m_dialogNames; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void forgetDialog(QObject* dialog);

private:
    bool dims(const QObject* watched) const;
    void coverMainWidget();

    QWidget* m_mainWidget = nullptr;
    QStringList m_dialogNames;
    QColor m_colour;
    QSet<const QObject*> m_openDialogs;
};

#endif // MASKWIDGET_H
