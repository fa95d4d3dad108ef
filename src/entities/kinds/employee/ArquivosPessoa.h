// The files of a person kept on the staff rows, the same for an employee and
// a third party: the photo and the signature of a row, chosen by the user and
// stored byte for byte, and the list of the entity's image and digital files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace data {
class TDatabase;
}

namespace funcionario {

// The whole content of a file the user chose; raises when it cannot be read.
QByteArray LeArquivo(const QString &caminho);

// One statement written at once: under a savepoint of the open transaction,
// then committed.
void GravaEConfirma(data::TDatabase *db, const QString &savepoint, const QString &sql,
                    const QVariantList &valores);

// The stored image column (FOTO, ASSINATURA) of a staff row; empty when none.
QByteArray ImagemDaLinha(data::TDatabase *db, const char *coluna, const QVariant &codigo);

// Lets the user choose the row's photo (any picture; a name of at most 30
// characters) and stores it with its name. False when nothing was stored.
bool EscolheFoto(data::TDatabase *db, const QVariant &codigo);

// Lets the user choose the row's signature, a bitmap whose extension is
// written ".bmp" or ".BMP", and stores it; the bytes stored, or empty.
QByteArray EscolheAssinatura(data::TDatabase *db, const QVariant &codigo);

// The entity's files (VORNA_RH.FUNCIONARIO_ARQUIVO by :ID_FUNCIONARIO, the
// entity's code) with their size as TAMANHO, in kilobytes below one megabyte
// and in megabytes from there on; `soImagens` keeps the JPEG and bitmap ones
// and reads their content (ARQUIVO) too.
QString SqlArquivosPessoa(bool soImagens);

} // namespace funcionario
