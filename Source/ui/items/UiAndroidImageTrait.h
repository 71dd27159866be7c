// One installable Android image as QML sees it ("UiAndroidImageTrait" 1.0).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Every property is CONSTANT and has no setter: the constructor fixes the values, so bindings can
// read them without a change signal. A setter added later would need NOTIFY in place of CONSTANT,
// or bindings would keep the old value.
class UiAndroidImageTrait : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString imageName READ imageName CONSTANT)
    Q_PROPERTY(bool is64Bit READ is64Bit CONSTANT)
    Q_PROPERTY(QString guestOs READ guestOs CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString shortDisplayName READ shortDisplayName CONSTANT)
    Q_PROPERTY(QStringList supportedHypervisors READ supportedHypervisors CONSTANT)
    Q_PROPERTY(QStringList supportedGraphicsEngines READ supportedGraphicsEngines CONSTANT)

public:
    // An empty trait, as QML creates it.
    explicit UiAndroidImageTrait(QObject* parent = nullptr);
    // A trait of the catalogue; owned by native code, so QML never deletes it.
    UiAndroidImageTrait(const std::string& imageName, bool is64Bit, const std::string& guestOs,
        const std::string& displayName, const std::string& shortDisplayName,
        const std::vector<std::string>& supportedHypervisors,
        const std::vector<std::string>& supportedGraphicsEngines);

    QString imageName() const { return imageName_; }
    bool is64Bit() const { return is64Bit_; }
    QString guestOs() const { return guestOs_; }
    QString displayName() const { return displayName_; }
    QString shortDisplayName() const { return shortDisplayName_; }
    // Returned by value; Qt shares the data until one side writes, so the call is cheap and
    // changing the result leaves the trait untouched.
    QStringList supportedHypervisors() const { return supportedHypervisors_; }
    QStringList supportedGraphicsEngines() const { return supportedGraphicsEngines_; }

private:
    QString imageName_;
    // The parent-only constructor relies on this initializer; without it an empty trait would hold
    // an indeterminate value, while strings and lists start empty by themselves.
    bool is64Bit_ = false;
    QString guestOs_;
    QString displayName_;
    QString shortDisplayName_;
    QStringList supportedHypervisors_;
    QStringList supportedGraphicsEngines_;
};
