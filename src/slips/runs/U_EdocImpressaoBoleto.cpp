#include "slips/runs/U_EdocImpressaoBoleto.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "platform/data/Data.h"
#include "platform/os/Shell.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

data::TDatabase *Base() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::EDatabaseError(QStringLiteral("Banco de dados \"Data_Base\" não encontrado"));
    return db;
}

std::unique_ptr<data::TQuery> Consulta(const QString &sql) {
    auto q = std::make_unique<data::TQuery>();
    q->DatabaseName = QStringLiteral("Data_Base");
    q->SQL() = QStringList{sql};
    return q;
}

QString SoDigitos(const QString &texto) {
    QString d;
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d += c;
    return d;
}

// A free path in the private temporary folder for a file name: the name's
// last part, cleaned; "-2", "-3"… before the extension when it is taken.
QString CaminhoLivre(const QString &nome) {
    QString caminho = os::CaminhoTemporarioPrivado(nome);
    const QFileInfo fi(caminho);
    const QString raiz = fi.completeBaseName(), ext = fi.suffix().isEmpty() ? QString() : "." + fi.suffix();
    for (int n = 2; QFileInfo::exists(caminho); ++n)
        caminho = os::CaminhoTemporarioPrivado(raiz + QStringLiteral("-%1").arg(n) + ext);
    return caminho;
}

} // namespace

QString TF_eDocImpressaoBoleto::GerarNossoNumero(qint64 SequencialTitulo) {
    data::TDatabase *db = Base();
    const bool propria = !db->InTransaction();
    const QString sql = QStringLiteral("SELECT pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber => $1)");
    if (propria) {
        db->StartTransaction();
        try {
            db->Execute(sql, {SequencialTitulo});
            db->Commit();
        } catch (...) {
            if (db->InTransaction()) db->Rollback();
            throw;
        }
    } else {
        db->Execute(QStringLiteral("SAVEPOINT erp_nosso_numero"));
        try {
            db->Execute(sql, {SequencialTitulo});
            db->Execute(QStringLiteral("RELEASE SAVEPOINT erp_nosso_numero"));
        } catch (...) {
            db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT erp_nosso_numero"));
            db->Execute(QStringLiteral("RELEASE SAVEPOINT erp_nosso_numero"));
            throw;
        }
    }
    const QVariant n = db->ExecuteScalar(
        QStringLiteral("SELECT numero_titulo_banco FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1"),
        {SequencialTitulo});
    return n.isNull() ? QString() : n.toString();
}

bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(qint64 SequencialTitulo) {
    return Base()
        ->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.titulo_receber_boleto "
                                       "WHERE sequencial_titulo_receber = $1 LIMIT 1"),
                        {SequencialTitulo})
        .isValid();
}

bool TF_eDocImpressaoBoleto::GravarBoletoGerado(const QString &Caminho, const QString &Origem, qint64 SequencialTitulo,
                                                const data::Currency &Valor, const QString &Justificativa,
                                                const QString &LinhaDigitavel, const QStringList &LinhasInstrucao,
                                                const QString &LocalPagamento, const QStringList &Mensagem) {
    Q_UNUSED(LocalPagamento); // kept on the credit-bureau item's slip only
    QFile f(Caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(QStringLiteral("Não foi possível ler o boleto \"%1\".").arg(Caminho));
    const QByteArray pdf = f.readAll();
    QVariantList v{SequencialTitulo, QFileInfo(Caminho).fileName(), pdf, Origem, Valor.ToText()};
    for (int i = 0; i < 8; ++i) v << LinhasInstrucao.value(i).left(70);
    v << Mensagem.join(QStringLiteral("\r\n")) << Justificativa;
    data::TDatabase *db = Base();
    db->Execute(QStringLiteral(
                    "INSERT INTO vorna_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
                    "nome_arquivo, boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto, "
                    "linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, linha_instrucao_4, linha_instrucao_5, "
                    "linha_instrucao_6, linha_instrucao_7, linha_instrucao_8, mensagem_completa, justificativa) "
                    "VALUES (nextval('vorna_fin.sq_titulo_receber_boleto'), $1, $2, $3, upper(current_user), "
                    "localtimestamp(0), $4, $5::numeric, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15)"),
                v);
    db->Execute(QStringLiteral("UPDATE vorna_fin.titulo_receber SET linha_digitavel_boleto = $2 "
                               "WHERE sequencial_titulo_receber = $1"),
                {SequencialTitulo, LinhaDigitavel});
    return true;
}

QString TF_eDocImpressaoBoleto::carregarBoleto(qint64 SequencialTitulo) {
    try {
        auto q = Consulta(QStringLiteral("SELECT boleto_impresso, nome_arquivo FROM vorna_fin.titulo_receber_boleto "
                                         "WHERE sequencial_titulo_receber = :SEQ "
                                         "ORDER BY data_criacao DESC NULLS LAST, id_titulo_receber_boleto DESC LIMIT 1"));
        q->ParamByName(QStringLiteral("SEQ")).SetValue(SequencialTitulo);
        q->Open();
        if (q->IsEmpty()) return {};
        QString nome = q->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed();
        if (!nome.isEmpty()) {
            nome = os::NomeArquivoSeguro(nome);
        } else {
            const QDateTime agora = QDateTime::currentDateTime();
            nome = QStringLiteral("Tit") + QString::number(SequencialTitulo) +
                   SoDigitos(QLocale().toString(agora.date(), QLocale::ShortFormat) +
                             QLocale().toString(agora.time(), QLocale::LongFormat)) +
                   QStringLiteral(".pdf");
        }
        const QString caminho = CaminhoLivre(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        const QByteArray pdf = q->FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes();
        if (f.write(pdf) != pdf.size()) {
            f.close();
            QFile::remove(caminho);
            return {};
        }
        return caminho;
    } catch (const std::exception &) {
        return {};
    }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(qint64 SequencialTitulo, bool Visualizar) {
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty()) return false;
        if (Visualizar) AbreArquivo(caminho);
        else ImprimeArquivo(caminho);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList &Boletos) {
    try {
        const QVariant modo = Base()->ExecuteScalar(
            QStringLiteral("SELECT modo_emissao_documento_edoc FROM vorna_rh.funcionario "
                           "WHERE btrim(upper(username)) = btrim(upper(session_user)) LIMIT 1"));
        const bool soVisualiza = modo.isValid() && modo.toString() == QLatin1String("V");
        QString juntado;
        JuntaPDF(Boletos, QStringLiteral("Merge.pdf"), juntado);
        if (soVisualiza || Imprimir == 0) AbreArquivo(juntado);
        else ImprimeArquivo(juntado);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QString TF_eDocImpressaoBoleto::FormataDocumentoAvalista(const QString &Texto) {
    QString d = SoDigitos(Texto);
    if (d.isEmpty()) return QStringLiteral("000000000000000");
    while (d.size() > 14 && d.startsWith(QLatin1Char('0'))) d.remove(0, 1);
    return d.rightJustified(14, QLatin1Char('0'));
}
