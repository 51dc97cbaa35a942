#pragma once
// The program's own help viewer for "ZOR.HLP": a top-level window that shows the help
// pages compiled into the program.
#include <string_view>

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace mg {

// The page of the help request (help command and data), as a qrc URL: the contents for
// HELP_INDEX and unknown requests, the viewer's own page for HELP_HELPONHELP, a topic by
// its context number for HELP_CONTEXT.
QString HelpPage(unsigned command, unsigned long data);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the page of the request and brings the viewer to the front.
    void showHelp(unsigned command, unsigned long context);
    QString currentPage() const;
    QString currentTitle() const;

private:
    QTextBrowser* browser_;
};

// Makes the help requests of the program reach the viewer (one, made when first needed).
void InstallHelpViewer();

}  // namespace mg
