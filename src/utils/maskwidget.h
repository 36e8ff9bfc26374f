#ifndef MASKWIDGET_H
#define MASKWIDGET_H

#include <QColor>
#include <QStringList>
#include <QWidget>

// A translucent grey sheet laid over the main widget while one of the named
// dialogs is shown. It watches every object of the application for the show
// and hide of those names.
class MaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaskWidget(QWidget* parent = nullptr);

    void setMainWidget(QWidget* mainWidget);
    void setDialogNames(const QStringList& dialogNames);
    void setDialogNames(const QString& dialogName);
    QStringList dialogNames() const { return m_dialogNames; }
    void setBgColor(const QColor& bgColor);
    void setOpacity(double opacity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_mainWidget = nullptr;
    QStringList m_dialogNames;
};

#endif // MASKWIDGET_H
