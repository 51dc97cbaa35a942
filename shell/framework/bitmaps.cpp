#include "shell/framework/bitmaps.h"

#include <map>

#include <QDirIterator>
#include <QFileInfo>
#include <QString>

namespace mg::fw {
namespace {

// Every resource file by its upper-case base name; a name held by several files keeps
// all of them, so bitmaps and icons of the same name can be told apart by their type.
const std::multimap<QString, QString>& ResourceFiles() {
    static const std::multimap<QString, QString> files = [] {
        std::multimap<QString, QString> all;
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(QStringLiteral(":/qt-project.org"))) continue;
            all.emplace(QFileInfo(path).completeBaseName().toUpper(), path);
        }
        return all;
    }();
    return files;
}

QString Find(std::string_view name, std::initializer_list<const char*> preferredTypes) {
    const QString key = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUpper();
    const auto [first, last] = ResourceFiles().equal_range(key);
    for (const char* type : preferredTypes)
        for (auto it = first; it != last; ++it)
            if (QFileInfo(it->second).suffix().compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
                return it->second;
    return first != last ? first->second : QString();
}

}  // namespace

QImage LoadBitmap(std::string_view name) {
    const QString path = Find(name, {"bmp", "xpm", "png"});
    return path.isEmpty() ? QImage() : QImage(path);
}

QIcon LoadIcon(std::string_view name) {
    const QString path = Find(name, {"svg", "ico", "png", "xpm", "bmp"});
    return path.isEmpty() ? QIcon() : QIcon(path);
}

}  // namespace mg::fw
