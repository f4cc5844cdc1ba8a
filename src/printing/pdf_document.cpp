/*
 * Writes one PDF through a QSaveFile. begin() opens the file and stacks the writer, the painter
 * and the drawing surface on it, the caller draws on the surface, and commit() puts the file under
 * its name only if the surface reports the document completed.
 */
#include "printing/pdf_document.h"

#include "model/session.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

namespace quorvant {

PdfPageSetup defaultPdfPageSetup()
{
    return {QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                        QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch),
            600};
}

PdfDocument::PdfDocument(const QString& fileName, const QString& title, const PdfPageSetup& setup)
    : m_fileName(fileName), m_title(title), m_setup(setup), m_file(fileName)
{
}

PdfDocument::~PdfDocument()
{
    // A document still open is abandoned: the unfinished file goes with the
    // QSaveFile, which was never committed.
    if (m_surface && m_painter.isActive())
        m_surface->abortDocument();
}

bool PdfDocument::begin()
{
    if (!m_file.open(QIODevice::WriteOnly))
        return false;
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setTitle(m_title);
    m_writer->setCreator(QString::fromUtf8(AppTitle.data(), static_cast<qsizetype>(AppTitle.size())));
    // Resolution and layout are set before the painter begins, because the first page takes its
    // geometry from them.
    m_writer->setResolution(m_setup.resolution);
    m_writer->setPageLayout(m_setup.layout);
    if (!m_painter.begin(m_writer.get())) {
        m_file.cancelWriting();
        return false;
    }
    // Once writing is cancelled, QSaveFile can no longer commit, so an abandoned document cannot
    // replace the target.
    m_surface = std::make_unique<PainterSurface>(m_painter, *m_writer, [this] { m_file.cancelWriting(); });
    return true;
}

bool PdfDocument::commit()
{
    if (!completed())
        return false;
    return m_file.commit();
}

} // namespace quorvant
