/*
 * Merges PDF files through qpdf into a sibling file ending in ".parcial", which takes the target's
 * name only once it is complete. The sources are checked before output starts, so a missing one
 * costs no work. A merge that fails midway removes the partial file, leaves an earlier target as
 * it was and comes out as ErroOS.
 */
#include "platform/os/Pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <vector>

namespace os {

void JuntaArquivosPDF(const QStringList &arquivos, const QString &destino) {
    if (arquivos.isEmpty()) throw ErroOS(QStringLiteral("Nenhum arquivo PDF informado para juntar."));
    for (const QString &a : arquivos)
        if (!QFileInfo(a).isFile()) throw ErroOS(QStringLiteral("Arquivo PDF não encontrado: %1").arg(a));

    const QString temporario = destino + QStringLiteral(".parcial");
    try {
        // The sources must live until the output is written: their pages are
        // copied lazily.
        std::vector<std::unique_ptr<QPDF>> fontes;
        // Declared after fontes, so it is destroyed first, while the sources its pages came from
        // still exist.
        QPDF saida;
        saida.emptyPDF();
        QPDFPageDocumentHelper paginasSaida(saida);
        for (const QString &a : arquivos) {
            auto fonte = std::make_unique<QPDF>();
            fonte->setSuppressWarnings(true);
            fonte->processFile(QFile::encodeName(a).constData());
            for (auto &pagina : QPDFPageDocumentHelper(*fonte).getAllPages())
                paginasSaida.addPage(pagina, false);
            fontes.push_back(std::move(fonte));
        }
        QPDFWriter w(saida, QFile::encodeName(temporario).constData());
        w.setStaticID(false);
        w.write();
    } catch (const std::exception &e) {
        QFile::remove(temporario);
        throw ErroOS(QStringLiteral("Não foi possível juntar os arquivos PDF: %1")
                         .arg(QString::fromLocal8Bit(e.what())));
    }
    // QFile::rename refuses an existing target, so the old file must go first.
    QFile::remove(destino);
    if (!QFile::rename(temporario, destino)) {
        QFile::remove(temporario);
        throw ErroOS(QStringLiteral("Não foi possível gravar o arquivo %1").arg(destino));
    }
}

} // namespace os
