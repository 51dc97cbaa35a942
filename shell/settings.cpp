#include "shell/settings.h"

#include <utility>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include "shell/places.h"

namespace mg {

namespace {

constexpr const char* FrameGeometryKey = "frame/geometry";
constexpr const char* FileDialogFolderKey = "fileDialog/folder";

std::string Utf8(const QString& s) { return s.toStdString(); }

std::string StatusTrouble(const QString& file, QSettings::Status status) {
    switch (status) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        return "maculograf: the settings file " + Utf8(file) + " cannot be read; the defaults are used.";
    case QSettings::FormatError:
        break;
    }
    return "maculograf: the settings file " + Utf8(file) + " is damaged; the defaults are used.";
}

}  // namespace

QString SettingsFilePath() {
    const std::filesystem::path folder = UserConfigFolder();
    if (folder.empty()) return {};
    return QString::fromStdString((folder / "maculograf.conf").string());
}

SettingsLoad LoadSettings(const QString& file) {
    SettingsLoad load;
    const QFileInfo info(file);
    if (!info.exists()) return load;
    // QSettings takes a folder for an empty file; it is no settings file all the same.
    if (info.isDir() || !info.isReadable()) {
        load.trouble = StatusTrouble(file, QSettings::AccessError);
        return load;
    }
    QSettings s(file, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) {
        load.trouble = StatusTrouble(file, s.status());
        return load;
    }
    std::string spoiled;
    const QVariant geometry = s.value(FrameGeometryKey);
    if (geometry.isValid()) {
        if (geometry.typeId() == QMetaType::QByteArray)
            load.settings.frameGeometry = geometry.toByteArray();
        else
            spoiled = FrameGeometryKey;
    }
    const QVariant folder = s.value(FileDialogFolderKey);
    if (folder.isValid()) {
        const QString text = folder.toString();
        if (folder.typeId() == QMetaType::QString && QFileInfo(text).isAbsolute())
            load.settings.fileDialogFolder = Utf8(text);
        else if (spoiled.empty())
            spoiled = FileDialogFolderKey;
    }
    if (!spoiled.empty())
        load.trouble = "maculograf: the settings file " + Utf8(file) + " holds no usable value for " + spoiled +
                       "; its default is used.";
    return load;
}

std::string SaveSettings(const QString& file, const StoredSettings& settings) {
    const QFileInfo info(file);
    if (info.exists()) {
        // QSettings would keep what it could read of a damaged file, or refuse to write it.
        const QSettings probe(file, QSettings::IniFormat);
        if (info.isDir() || probe.status() != QSettings::NoError) QFile::remove(file);
    } else {
        QDir().mkpath(info.absolutePath());
    }
    QSettings s(file, QSettings::IniFormat);
    s.clear();
    if (!settings.frameGeometry.isEmpty()) s.setValue(FrameGeometryKey, settings.frameGeometry);
    if (!settings.fileDialogFolder.empty())
        s.setValue(FileDialogFolderKey, QString::fromStdString(settings.fileDialogFolder));
    s.sync();
    if (s.status() != QSettings::NoError) return "maculograf: the settings cannot be written to " + Utf8(file) + ".";
    return {};
}

bool RestoreFrameGeometry(QWidget& frame, const QByteArray& geometry) {
    return !geometry.isEmpty() && frame.restoreGeometry(geometry);
}

FramePlaceKeeper::FramePlaceKeeper(QWidget* frame, QByteArray initial) : frame_(frame), geometry_(std::move(initial)) {
    if (frame_) frame_->installEventFilter(this);
}

QByteArray FramePlaceKeeper::geometry() const {
    return frame_ && frame_->isVisible() ? frame_->saveGeometry() : geometry_;
}

bool FramePlaceKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_ && event->type() == QEvent::Hide) geometry_ = frame_->saveGeometry();
    return QObject::eventFilter(watched, event);
}

}  // namespace mg
