// PDF merge (qpdf): in place of the outside split-and-merge component.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace os {

// A failure of an outside operation; the message is for the user (Portuguese).
class ErroOS : public std::runtime_error {
public:
    explicit ErroOS(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    QString Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// Writes every page of the given PDF files, in list order, into destino.
// The file appears whole or not at all. Throws ErroOS.
void JuntaArquivosPDF(const QStringList &arquivos, const QString &destino);

} // namespace os
