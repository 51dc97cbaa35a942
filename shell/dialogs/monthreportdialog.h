#pragma once
// The monthly summary dialog PREHLED: the month chosen from those present in the open
// series, the summary and the entry checks shown read-only, and the export to the
// networks' formats through the save dialog.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "reports/checks.h"
#include "reports/export.h"
#include "reports/summary.h"
#include "shell/framework/dialog.h"

namespace mg {

// The UT instant of a clock reading, for the future-date check.
reports::UtStamp UtStampAt(std::chrono::system_clock::time_point t);

// The formats in the order the format list offers them, and their Czech labels.
const char* ReportFormatLabel(reports::ReportFormat f);

class MonthReportDialog : public fw::Dialog {
public:
    // `codes` is the program's copy of the observer's codes: an export that lacks one opens
    // the codes dialog, and `codesChanged` is told when it was changed there.
    MonthReportDialog(fw::Window* parent, std::vector<reports::SeriesSource> sources, reports::ReportCodes& codes,
                      reports::UtStamp now, std::function<void()> codesChanged = {});

    void setupDialog() override;
    void ok() override;  // Enter: the export, as the default button
    void buttonPressed(int id) override;
    void selectionChanged(int id) override;

    const std::vector<reports::YearMonth>& months() const { return months_; }
    const reports::MonthlySummary& summary() const { return summary_; }
    const std::vector<reports::EntryCheck>& checks() const { return checks_; }
    // The file of the last export that was written; empty when none.
    const std::string& lastWritten() const { return lastWritten_; }

private:
    void showMonth();
    void exportReport();
    void editCodes(const std::string& note, int focus);

    std::vector<reports::SeriesSource> sources_;
    reports::ReportCodes& codes_;
    reports::UtStamp now_;
    std::function<void()> codesChanged_;
    std::vector<reports::YearMonth> months_;
    reports::MonthlySummary summary_;
    std::vector<reports::EntryCheck> checks_;
    std::string lastWritten_;
};

// Frame side: nothing to summarise (no window, or no observation with a calendar date)
// is said in a message box; otherwise the dialog runs.
void RunMonthReport(fw::Window* parent, std::vector<reports::SeriesSource> sources, reports::ReportCodes& codes,
                    reports::UtStamp now, std::function<void()> codesChanged = {});

}  // namespace mg
