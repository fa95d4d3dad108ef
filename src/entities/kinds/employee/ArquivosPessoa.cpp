/*
 * Stores a staff row's photo and signature from files the user picks, reads such an image back,
 * and builds the query that lists a person's files. Both choosers follow one path: dialog, check
 * of the name, whole file into memory, then a single UPDATE committed at once. Image bytes travel
 * as base64 text in both directions, so the decode on writing and the encode on reading must stay
 * paired.
 */
#include "entities/kinds/employee/ArquivosPessoa.h"

#include "entities/core/U_Entidade2_Detalhe.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QFileInfo>

using namespace ui;

namespace funcionario {

QByteArray LeArquivo(const QString &caminho) {
    QFile arquivo(caminho);
    // The message carries the file's name without its folder. Raising here, ahead of the SQL,
    // leaves the row as it was when the file can't be opened.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw data::Exception(
            QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(QFileInfo(caminho).fileName()));
    return arquivo.readAll();
}

void GravaEConfirma(data::TDatabase *db, const QString &savepoint, const QString &sql,
                    const QVariantList &valores) {
    entidade::IniciaTransacao(db);
    // An exception that leaves this call skips the commit below, so the caller gets the error and
    // nothing is confirmed here.
    entidade::EmSavepoint(db, savepoint, [&] { db->Execute(sql, valores); });
    db->Commit();
}

QByteArray ImagemDaLinha(data::TDatabase *db, const char *coluna, const QVariant &codigo) {
    // The column name is pasted into the text because SQL can't bind a name as a parameter; pass a
    // name fixed in code.
    const QVariant v =
        db->ExecuteScalar(QStringLiteral("SELECT encode(%1, 'base64') FROM VORNA_RH.FUNCIONARIO WHERE "
                                         "CODIGO_FUNCIONARIO = $1")
                              .arg(QLatin1String(coluna)),
                          {codigo});
    // encode wraps its output in lines, and fromBase64 in its default mode skips the line breaks.
    // No row and a null column both come back empty.
    return v.isNull() ? QByteArray() : QByteArray::fromBase64(v.toString().toLatin1());
}

bool EscolheFoto(data::TDatabase *db, const QVariant &codigo) {
    TOpenDialog dialogo;
    dialogo.Filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp|Jpg (*.jpg)|*.jpg|(*.*)|*.*");
    dialogo.FileMustExist = true;
    if (!dialogo.Execute() || dialogo.FileName.isEmpty()) return false;
    const QString nome = QFileInfo(dialogo.FileName).fileName();
    // The extension counts: a name of 30 passes, one of 31 is refused before the file is read.
    if (nome.size() > 30) {
        MessageDlg(QStringLiteral("O nome do arquivo não pode ter mais que trinta caracteres!"),
                   mtInformation, {mbOK});
        return false;
    }
    const QByteArray conteudo = LeArquivo(dialogo.FileName);
    GravaEConfirma(
        db, QStringLiteral("grava_foto"),
        QStringLiteral("UPDATE VORNA_RH.FUNCIONARIO SET FOTO = decode($1, 'base64'), NOME_ARQUIVO_FOTO = $2 "
                       "WHERE CODIGO_FUNCIONARIO = $3"),
        {QString::fromLatin1(conteudo.toBase64()), nome, codigo});
    return true;
}

QByteArray EscolheAssinatura(data::TDatabase *db, const QVariant &codigo) {
    TOpenDialog dialogo;
    dialogo.Filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    dialogo.FileMustExist = true;
    if (!dialogo.Execute() || dialogo.FileName.isEmpty()) return {};
    // the signature is a bitmap file, its extension written ".bmp" or ".BMP"
    const QString sufixo = QStringLiteral(".") + QFileInfo(dialogo.FileName).suffix();
    // suffix() is the text after the last dot, so "a.b.bmp" passes, while "a.Bmp" and a name
    // without extension (just ".") are refused.
    if (sufixo != QLatin1String(".bmp") && sufixo != QLatin1String(".BMP")) {
        MessageDlg(QStringLiteral(" Arquivo Bitmap(bmp) inválido! "), mtError, {mbOK});
        return {};
    }
    const QByteArray conteudo = LeArquivo(dialogo.FileName);
    GravaEConfirma(db, QStringLiteral("grava_assinatura"),
                   QStringLiteral("UPDATE VORNA_RH.FUNCIONARIO SET ASSINATURA = decode($1, 'base64') WHERE "
                                  "CODIGO_FUNCIONARIO = $2"),
                   {QString::fromLatin1(conteudo.toBase64()), codigo});
    return conteudo;
}

QString SqlArquivosPessoa(bool soImagens) {
    // A null content counts as 0 bytes and shows "0.00 KB"; 512 bytes show "0.50 KB" and 1572864
    // show "1.50 MB". The image filter goes by the ending of DESCRICAO, lowered first so that case
    // doesn't matter.
    return QStringLiteral(
               "SELECT ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO, DATA_CRIACAO, %1CASE WHEN "
               "COALESCE(OCTET_LENGTH(ARQUIVO), 0) < 1048576 THEN TO_CHAR(COALESCE(OCTET_LENGTH(ARQUIVO), 0) "
               "/ 1024.0, 'FM999,990.00') || ' KB' ELSE TO_CHAR(OCTET_LENGTH(ARQUIVO) / 1048576.0, "
               "'FM999,990.00') || ' MB' END AS TAMANHO FROM VORNA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO "
               "= :ID_FUNCIONARIO %2ORDER BY ID_FUNCIONARIO_ARQUIVO")
        .arg(soImagens ? QStringLiteral("ARQUIVO, ") : QString(),
             soImagens ? QStringLiteral("AND (LOWER(DESCRICAO) LIKE '%.jpeg' OR LOWER(DESCRICAO) LIKE '%.jpg' "
                                        "OR LOWER(DESCRICAO) LIKE '%.bmp') ")
                       : QString());
}

} // namespace funcionario
