#ifndef ABSTRACTMANGER_H
#define ABSTRACTMANGER_H

#include <QObject>
#include <QString>

// Common base of the objects that keep a document and load and save it.
class AbstractManger : public QObject
{
    Q_OBJECT
public:
    explicit AbstractManger(QObject* parent = nullptr) : QObject(parent) {}
    ~AbstractManger() override = default;

    virtual void load(const QString& path) = 0;
    virtual void save(const QString& path) = 0;
};

#endif // ABSTRACTMANGER_H
