// A PDF written page by page through the drawing surface, for the PDF file
// printer, for the file a job sends to a printer queue, and for
// quorvant-cli print. The pages go to a file of their own beside the target,
// which takes the target's name only when the document completes: an
// abandoned document leaves no file behind and the file that was there
// before untouched. Needs only QtGui.
#pragma once

#include "printing/painter_surface.h"

#include <QPageLayout>
#include <QPainter>
#include <QSaveFile>
#include <QString>

#include <memory>

class QPdfWriter;

namespace quorvant {

struct PdfPageSetup {
    QPageLayout layout;
    int resolution = 600; // dots per inch of the pages' coordinates
};

// US Letter, portrait, a quarter inch of margin all round (about what a
// printer cannot reach), 600 dots per inch.
PdfPageSetup defaultPdfPageSetup();

class PdfDocument {
public:
    PdfDocument(const QString& fileName, const QString& title,
                const PdfPageSetup& setup = defaultPdfPageSetup());
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Starts the document; false when its file cannot be created.
    bool begin();
    // The pages, once begun. The print routine ends or abandons the
    // document on it.
    PainterSurface& surface() { return *m_surface; }
    bool completed() const { return m_surface && m_surface->documentCompleted(); }
    int pageCount() const { return m_surface ? m_surface->pageCount() : 0; }

    // Puts a completed document under its name; false when it was
    // abandoned or the file cannot be written.
    bool commit();
    const QString& fileName() const { return m_fileName; }
    QString errorString() const { return m_file.errorString(); }

private:
    QString m_fileName;
    QString m_title;
    PdfPageSetup m_setup;
    QSaveFile m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    std::unique_ptr<PainterSurface> m_surface;
};

} // namespace quorvant
