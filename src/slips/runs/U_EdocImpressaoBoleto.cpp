/*
 * Builds, stores, reloads, prints and mails bank payment slips for receivable titles. GerarBoleto
 * drives a run: it reads the titles, reuses a stored slip or has GeraBoletoDoTitulo build one
 * under a per-title lock, sends the notice and prints at the end. GeraBoletoDoTitulo assigns the
 * bank's slip number first, gathers a context, lets MontarBoleto fill the slip from it, checks the
 * certification and only then writes and stores the PDF. Readings shared by many titles are kept
 * for the run, and a batch object can serve title-by-title calls from one reading of the list.
 * Accounts set for the CobreBemX component take a separate path.
 */
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include "frame/LeiturasDaRodada.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/U_Notify.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"
#include "platform/os/Shell.h"
#include "slips/banks/gbRegras.h"
#include "slips/gbBoleto.h"
#include "slips/runs/CobreBemX.h"
#include "slips/runs/U_HomologacaoBoleto.h"
#include "slips/runs/U_MensagemNossoNumero.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLocale>

#include <utility>

namespace {

// Throws when the database is not registered, so callers use the pointer without a test.
data::TDatabase *Base() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::EDatabaseError(QStringLiteral("Banco de dados \"Data_Base\" não encontrado"));
    return db;
}

// The query comes back bound to the database but not opened: parameters are set by the caller, who
// also owns it.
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
    // Only the last suffix counts as the extension, so "a.b.pdf" is retried as "a.b-2.pdf", then
    // "a.b-3.pdf", until a name is free.
    const QFileInfo fi(caminho);
    const QString raiz = fi.completeBaseName(), ext = fi.suffix().isEmpty() ? QString() : "." + fi.suffix();
    for (int n = 2; QFileInfo::exists(caminho); ++n)
        caminho = os::CaminhoTemporarioPrivado(raiz + QStringLiteral("-%1").arg(n) + ext);
    return caminho;
}

} // namespace

// Has the database assign the bank's slip number and then reads it back from the title, because
// the number is taken from the column and not from the function's result. The assignment runs in a
// transaction of its own, or inside the caller's when one is open. Gives an empty text when the
// title still has no number.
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
            // The commit itself may have failed and already ended the transaction, hence the test
            // before rolling back.
            if (db->InTransaction()) db->Rollback();
            throw;
        }
    } else {
        // Inside the caller's transaction a savepoint limits a failure to this call. Without it
        // PostgreSQL would refuse every later statement until the caller rolled back all of its
        // work.
        db->Execute(QStringLiteral("SAVEPOINT erp_nosso_numero"));
        try {
            db->Execute(sql, {SequencialTitulo});
            db->Execute(QStringLiteral("RELEASE SAVEPOINT erp_nosso_numero"));
        } catch (...) {
            db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT erp_nosso_numero"));
            // Rolling back to a savepoint keeps it defined, so it is released as well before the
            // error goes on.
            db->Execute(QStringLiteral("RELEASE SAVEPOINT erp_nosso_numero"));
            throw;
        }
    }
    const QVariant n = db->ExecuteScalar(
        QStringLiteral("SELECT numero_titulo_banco FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1"),
        {SequencialTitulo});
    return n.isNull() ? QString() : n.toString();
}

// Only asks whether a row exists. carregarBoleto is the one that reads the file and can still come
// back empty.
bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(qint64 SequencialTitulo) {
    return Base()
        ->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.titulo_receber_boleto "
                                       "WHERE sequencial_titulo_receber = $1 LIMIT 1"),
                        {SequencialTitulo})
        .isValid();
}

// Stores the PDF with the texts printed on it. The file is read whole before any statement runs,
// so an unreadable one changes nothing in the database. There are two targets: the item in
// ID_SERASA_PEFIN_ITEM when that is set, otherwise a new row of the title's slips.
bool TF_eDocImpressaoBoleto::GravarBoletoGerado(const QString &Caminho, const QString &Origem, qint64 SequencialTitulo,
                                                const data::Currency &Valor, const QString &Justificativa,
                                                const QString &LinhaDigitavel, const QStringList &LinhasInstrucao,
                                                const QString &LocalPagamento, const QStringList &Mensagem) {
    QFile f(Caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(QStringLiteral("Não foi possível ler o boleto \"%1\".").arg(Caminho));
    const QByteArray pdf = f.readAll();
    if (ID_SERASA_PEFIN_ITEM != 0) {
        // The order of this list is the order of $1 to $13 in the statement below; a value put in
        // the middle shifts all those after it.
        QVariantList item{ID_SERASA_PEFIN_ITEM, pdf, QFileInfo(Caminho).fileName(), LinhaDigitavel};
        for (int i = 0; i < 8; ++i) item << LinhasInstrucao.value(i).left(70);
        item << LocalPagamento;
        Base()->Execute(QStringLiteral("UPDATE vorna_fin.serasa_pefin_item SET boleto_impresso = $2, nome_arquivo = $3, "
                                       "linha_digitavel = $4, linha_instrucao_1 = $5, linha_instrucao_2 = $6, "
                                       "linha_instrucao_3 = $7, linha_instrucao_4 = $8, linha_instrucao_5 = $9, "
                                       "linha_instrucao_6 = $10, linha_instrucao_7 = $11, linha_instrucao_8 = $12, "
                                       "local_pagamento = $13 WHERE id_serasa_pefin_item = $1"),
                        item);
        return true;
    }
    QVariantList v{SequencialTitulo, QFileInfo(Caminho).fileName(), pdf, Origem, Valor.ToText()};
    // value(i) gives an empty text past the end of the list, so all eight columns are bound
    // however few lines there are, each cut to 70 characters.
    for (int i = 0; i < 8; ++i) v << LinhasInstrucao.value(i).left(70);
    v << Mensagem.join(QStringLiteral("\r\n")) << Justificativa;
    data::TDatabase *db = Base();
    // Each call adds a row and leaves the earlier slips in place; carregarBoleto picks the newest.
    // The user and the time are those of the database session.
    db->Execute(QStringLiteral(
                    "INSERT INTO vorna_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
                    "nome_arquivo, boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto, "
                    "linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, linha_instrucao_4, linha_instrucao_5, "
                    "linha_instrucao_6, linha_instrucao_7, linha_instrucao_8, mensagem_completa, justificativa) "
                    "VALUES (nextval('vorna_fin.sq_titulo_receber_boleto'), $1, $2, $3, upper(current_user), "
                    "localtimestamp(0), $4, $5::numeric, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15)"),
                v);
    // The title keeps the typeable line of its latest slip, so this follows the insert.
    db->Execute(QStringLiteral("UPDATE vorna_fin.titulo_receber SET linha_digitavel_boleto = $2 "
                               "WHERE sequencial_titulo_receber = $1"),
                {SequencialTitulo, LinhaDigitavel});
    return true;
}

// Writes the newest stored slip to a temporary file and returns its path. An empty text stands for
// no slip and for any failure alike, and GerarBoleto answers both by building one. The caller has
// to see to the file's removal.
QString TF_eDocImpressaoBoleto::carregarBoleto(qint64 SequencialTitulo) {
    try {
        // PostgreSQL puts nulls first in a descending order, so NULLS LAST keeps undated rows from
        // hiding dated ones. The id decides between slips of the same second.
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
            // A slip stored without a name gets one from the title and the digits of the current
            // date and time, such as "Tit5" followed by those digits and ".pdf".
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
            // A partly written file is closed and removed, so a path that is returned leads to a
            // complete slip.
            f.close();
            QFile::remove(caminho);
            return {};
        }
        return caminho;
    } catch (const std::exception &) {
        return {};
    }
}

// Shows or prints a slip that is already stored, and answers false when there is none or something
// fails. The printed copy goes on the removal list; the displayed one does not, because the viewer
// may still have it open when the run's files are cleared.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(qint64 SequencialTitulo, bool Visualizar) {
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty()) return false;
        if (Visualizar) {
            AbreArquivo(caminho);
        } else {
            ImprimeArquivo(caminho);
            arquivosDaExecucao_ << caminho;
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Joins the run's slips into one PDF, then shows or prints it. Failures become a false result,
// which GerarBoleto merges into its own.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList &Boletos) {
    try {
        // The user's emission mode is read once per run. Only "V" matters here: it forces display
        // even when Imprimir asks for paper. A user without a row follows Imprimir.
        const QVariant modo = LembraNaRodada(QStringLiteral("boleto:modo_emissao"), [] {
            return Base()->ExecuteScalar(
                QStringLiteral("SELECT modo_emissao_documento_edoc FROM vorna_rh.funcionario "
                               "WHERE btrim(upper(username)) = btrim(upper(session_user)) LIMIT 1"));
        });
        const bool soVisualiza = modo.isValid() && modo.toString() == QLatin1String("V");
        QString juntado;
        JuntaPDF(Boletos, QStringLiteral("Merge.pdf"), juntado);
        if (soVisualiza || Imprimir == 0) {
            // As in ImprimeBoletoGerado, a file opened on screen is left off the removal list.
            AbreArquivo(juntado);
        } else {
            ImprimeArquivo(juntado);
            arquivosDaExecucao_ << juntado;
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Brings a guarantor's document to 14 digits. Leading zeros are dropped only while the text is
// longer than 14, so fifteen digits "000000000000123" lose one zero, and "123" is filled up to
// "00000000000123". A text with no digits gives fifteen zeros.
QString TF_eDocImpressaoBoleto::FormataDocumentoAvalista(const QString &Texto) {
    QString d = SoDigitos(Texto);
    if (d.isEmpty()) return QStringLiteral("000000000000000");
    while (d.size() > 14 && d.startsWith(QLatin1Char('0'))) d.remove(0, 1);
    return d.rightJustified(14, QLatin1Char('0'));
}

// ---------------------------------------------------------------- building one slip

namespace {

// A column of a row: null and missing alike.
class Linha {
public:
    // Keeps a reference and no copy: the map has to outlive this object, so a temporary must not
    // be passed.
    explicit Linha(const QVariantMap &m) : m_(m) {}
    // The lookup is case-sensitive. The keys are the upper-case names made by Registro, and a
    // misspelled one reads as null without an error.
    QVariant V(const char *nome) const { return m_.value(QLatin1String(nome)); }
    bool Nulo(const char *nome) const {
        const QVariant v = V(nome);
        return !v.isValid() || v.isNull();
    }
    // The typed readers below turn a null into an empty text, zero, a zero amount or an invalid
    // date. Where null and zero mean different things, Nulo has to be asked first.
    QString S(const char *nome) const { return Nulo(nome) ? QString() : V(nome).toString(); }
    qint64 I(const char *nome) const { return Nulo(nome) ? 0 : V(nome).toLongLong(); }
    data::Currency C(const char *nome) const {
        return Nulo(nome) ? data::Currency() : data::Currency::Parse(V(nome).toString());
    }
    QDate D(const char *nome) const { return Nulo(nome) ? QDate() : V(nome).toDate(); }

private:
    const QVariantMap &m_;
};

// A number's text zero-filled to the width; a longer one kept whole.
QString Zeros(const QString &texto, int largura) {
    return texto.rightJustified(largura, QLatin1Char('0'));
}

} // namespace

// Splits a remark into exactly eight lines, one per sentence. Line breaks are ignored and a full
// stop ends a line, so "A. B. C" gives "A.", "B." and six empty lines: the text after the last
// full stop is left out, as is any sentence after the eighth.
QStringList LinhasDaObservacao(const QString &Observacao) {
    QString texto = Observacao;
    texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QStringList linhas;
    for (int i = 0; i < 8; ++i) {
        const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
        if (ponto < 0) {
            linhas << QString();
            continue;
        }
        // The full stop stays with its line. Blanks are trimmed before the cut to 70, so they do
        // not use up the width.
        linhas << texto.left(ponto + 1).trimmed().left(70);
        texto.remove(0, ponto + 1);
    }
    return linhas;
}

// Fills the slip b from the title's row and the context, and m with what has to be stored or
// certified besides the PDF. It opens no query: what it needs must be in Mapa and ctx beforehand.
// The order counts, because later assignments replace earlier ones, as with the agreement code and
// the document kind.
void MontarBoleto(const QVariantMap &Mapa, const TContextoBoleto &ctx, const QString &NossoNumero, TgbTitulo &b,
                  TMontagemBoleto &m) {
    const Linha r(Mapa);
    const Linha cedente(ctx.DadosCedente);
    const Linha agencia(ctx.Agencia);
    const qint64 banco = r.I("CODIGO_BANCO");
    const QString correspondente = r.S("BANCO_CORRESPONDENTE");
    const QString metodo = ctx.MetodoFaturamento;
    const bool opcao2 = ctx.OpcaoValor == 2;
    auto &conta = b.Cedente.ContaBancaria;

    // The place of payment is the text set for the correspondent's or the title's bank, else the
    // fixed sentence for bank 341, else the client's city.
    if (!r.Nulo("LOCAL_PAGAMENTO")) b.LocalPagamento = r.S("LOCAL_PAGAMENTO");
    else if (banco == 341) b.LocalPagamento = QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
    else b.LocalPagamento = r.S("CIDADE");
    b.Cedente.LinhaDigitavelRecibPagador = r.S("LINHA_DIGITAVEL_RECIB_PAGADOR");
    b.DataVencimento = r.D("DATA_VENCIMENTO");
    b.DataJuliana = r.S("VENCIMENTO_JULIANO");
    b.Parcela = r.S("PARCELA");
    b.TipoIdentificadorBoleto = r.I("TIPO_IDENTIFICADOR_BOLETO");
    b.CobrancaRegistrada = r.I("COBRANCA_REGISTRADA");
    // A bank's code has three digits: a longer one is no bank of the slips
    // (it would read as its last three), and the refusal names it whole.
    if (banco > 999)
        throw data::Exception(QStringLiteral("Os boletos para o banco %1 não estão disponíveis").arg(banco));
    // Banks 107 and 741 are issued under the rules of bank 237. The tests on banco below still see
    // the title's own bank, while conta.Banco holds the mapped one.
    conta.Banco.SetCodigo(banco == 107 || banco == 741 ? QStringLiteral("237") : QString::number(banco));

    // The account's own beneficiary name comes first, then the company's. For bank 604 a different
    // column replaces either.
    b.Cedente.Nome = r.S("NOME_CEDENTE").isEmpty() ? cedente.S("CEDENTE") : r.S("NOME_CEDENTE");
    if (banco == 604) b.Cedente.Nome = r.S("NOME_BENEFICIARIO");
    if (r.I("IMPRIME_ENDERECO_CEDENTE") == 1) b.Cedente.EnderecoCedente = r.S("ENDERECO_CEDENTE");
    b.Cedente.IdentificacaoEmpresa = r.S("IDENTIFICACAO_EMPRESA_COBRANCA");
    b.Cedente.CodigoEmpresaBanco = r.S("CODIGO_EMPRESA_BANCO");

    const QString codigoCedente = r.S("CODIGO_CEDENTE");
    // Bank 707 takes its code, digit and agreement from columns of their own; bank 224 shares only
    // the agreement column with it.
    if (banco == 707) {
        b.Cedente.CodigoCedente = Zeros(r.S("CODIGO_CEDENTE_DAYCOVAL"), 9);
        b.Cedente.DigitoCodigoCedente = r.S("DIGITO_CEDENTE_DAYCOVAL");
        b.Cedente.CodigoConvenio = r.S("OPERACAO_DAYCOVAL");
    } else {
        // Codes are filled with zeros to nine places. For bank 33 a code of up to seven characters
        // is filled to seven, so "12345" becomes "0012345" there and "000012345" elsewhere.
        b.Cedente.CodigoCedente = Zeros(codigoCedente, banco == 33 && codigoCedente.size() <= 7 ? 7 : 9);
        b.Cedente.DigitoCodigoCedente = r.S("DIGITO_CEDENTE");
        b.Cedente.CodigoConvenio = banco == 224 ? r.S("OPERACAO_DAYCOVAL") : r.S("CODIGO_EMPRESA_BANCO");
    }
    // Banco do Brasil's agreement is the head of the slip number it numbers.
    if (banco == 1) b.Cedente.CodigoConvenio = NossoNumero.left(NossoNumero.size() == 17 ? 7 : 6);
    // Tested on the code as registered, because the copy in b is already filled up to nine places.
    b.Cedente.Cedente7posicoes = banco == 104 && codigoCedente.size() == 7;

    conta.NumeroConta = r.S("CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = r.S("DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = r.S("TIPO_CONTA");
    conta.BancoCorrespondente = correspondente;
    conta.UsoBanco = r.S("USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = r.I("IMPRIME_DIGITO_VERIFICADOR");
    conta.CIP = r.S("CIP");
    conta.NossoNumeroRegraPadrao = r.I("NOSSO_NUMERO_REGRA_PADRAO");
    conta.BoletoResponsabilidade = r.Nulo("BOLETO_RESPONSABILIDADE") ? QStringLiteral("B") : r.S("BOLETO_RESPONSABILIDADE");
    b.AceiteDocumento = r.S("ACEITE_COBRANCA") == QLatin1String("S") ? adSim : adNao;
    // Comes after the general choice of agreement and overrides it for these two banks.
    if (banco == 246 || banco == 643) b.Cedente.CodigoConvenio = r.S("CODIGO_CONVENIO_PAGAMENTO");
    if (banco == 453) {
        // The contract is cut out of the company identification by position, counted from zero:
        // type at 4 and 5, number at 6 to 12, digit at 13. "00001234567890" gives "12", "3456789"
        // and "0".
        const QString id = r.S("IDENTIFICACAO_EMPRESA_COBRANCA");
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }
    // With correspondent 320 the slip also carries the company's own name, document and address,
    // read from ctx.DadosCedente.
    if (correspondente == QLatin1String("320")) {
        b.Cedente.RazaoSocial = cedente.S("CEDENTE");
        b.Cedente.NumeroCPFCGC = FormataNumero15(cedente.S("CGC"));
        b.Cedente.Endereco.Rua = cedente.S("ENDERECO");
        b.Cedente.Endereco.CEP = cedente.S("CEP");
        b.Cedente.Endereco.Bairro = cedente.S("BAIRRO");
        b.Cedente.Endereco.Cidade = cedente.S("CIDADE");
        b.Cedente.Endereco.Estado = cedente.S("UF");
    }
    // This test uses the mapped bank code. A null COBRANCA_REGISTRADA reads as zero here, though
    // the list already turns null into 1.
    if (conta.Banco.Codigo() == QLatin1String("399") && r.I("COBRANCA_REGISTRADA") == 0) {
        b.Cedente.Endereco.Rua = r.S("ENDERECO_CEDENTE");
        b.Cedente.Endereco.Complemento = r.S("COMPLEMENTO_CEDENTE");
    }

    conta.CodigoAgencia = agencia.S("CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = agencia.S("DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = agencia.S("CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = agencia.S("DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = agencia.S("NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = agencia.S("DIGITO_CONTA_CORRESPONDENTE");
    conta.PostoAgencia = agencia.S("POSTO_AGENCIA");
    m.PostoAgencia = agencia.S("POSTO_AGENCIA");
    // Six values joined by "|" in a fixed order, with empty ones keeping their place.
    // GeraBoletoDoTitulo hands the text to the certification, so the order and the separator are
    // part of what gets checked.
    m.DadosAgencia = QStringList{agencia.S("CODIGO_AGENCIA_DEFAULT"),        agencia.S("DIGITO_AGENCIA_DEFAULT"),
                                 agencia.S("CODIGO_AGENCIA_CORRESPONDENTE"), agencia.S("DIGITO_AGENCIA_CORRESPONDENTE"),
                                 agencia.S("NUMERO_CONTA_CORRESPONDENTE"),   agencia.S("DIGITO_CONTA_CORRESPONDENTE")}
                         .join(QLatin1Char('|'));

    b.DataDocumento = r.D("DATA_EMISSAO");
    b.NumeroDocumento = NomeArquivoValido(r.S("NUMERO_TITULO"));
    b.DataProcessamento = ctx.DataProcessamento;
    b.NossoNumero = NossoNumero;

    const bool registrada = r.I("COBRANCA_REGISTRADA") == 1;
    const bool tipoCarteira0 = r.I("TIPO_COBRANCA_CARTEIRA") == 0;
    // The portfolio text depends first on whether the account has one for printing. Without it,
    // fixed texts for banks 453, 422, 399 and 741 come before the registered portfolio. With it,
    // only banks 741 and 399 still override, and 399 does so only when the portfolio's collection
    // type is zero.
    if (r.Nulo("CARTEIRA_IMPRESSAO")) {
        if (banco == 453) b.Carteira = QStringLiteral("CS-46");
        else if (banco == 422 && metodo == QLatin1String("METODO_H")) b.Carteira = QStringLiteral("02");
        else if (banco == 399) b.Carteira = registrada ? QStringLiteral("CSB") : QStringLiteral("CNR");
        else if (banco == 741) b.Carteira = QStringLiteral("19");
        else b.Carteira = r.S("CARTEIRA");
    } else {
        if (banco == 741) b.Carteira = QStringLiteral("19");
        else if (banco == 399 && registrada && tipoCarteira0) b.Carteira = QStringLiteral("CSB");
        else if (banco == 399 && r.I("COBRANCA_REGISTRADA") == 0 && tipoCarteira0) b.Carteira = QStringLiteral("CNR");
        else b.Carteira = r.S("CARTEIRA_IMPRESSAO");
    }

    const data::Currency valor = r.C("VALOR");
    b.ValorDocumento = valor;
    // For option 2 the list already gives the amount brought up to the base date, so no discount,
    // abatement or daily interest is put on the slip beside it.
    if (!opcao2) {
        if (metodo != QLatin1String("METODO_C") && metodo != QLatin1String("METODO_H") &&
            metodo != QLatin1String("METODO_E")) {
            b.DataDesconto = r.D("DATA_DESCONTO");
            b.ValorDesconto = r.C("VALOR_DESCONTO");
        } else {
            // Methods C, H and E show the reduction as an abatement instead of a discount. Only
            // method E gives it a date.
            b.ValorAbatimento = r.C("VALOR_DESCONTO");
            if (metodo == QLatin1String("METODO_E")) b.DataAbatimento = r.D("DATA_DESCONTO");
        }
        // MORA_DIARIA is an amount per day, except under METODO_C, where it is a percentage of the
        // title: 200.00 at 0.5 gives 200 x 0.5 / 100 = 1.00 a day.
        b.ValorMoraJuros = ctx.CalculoMora != QLatin1String("METODO_C")
                               ? r.C("MORA_DIARIA")
                               : valor.Multiplica(r.C("MORA_DIARIA")).Divide(100);
    }

    b.GeraObsevacaoPadraoVariaveis = 0;
    b.Instrucoes.clear();
    // A remark that is null counts as none. An empty text still counts as a remark, sets
    // ObservacaoUsada and so affects the choice of instructions below.
    if (ctx.Observacao.isValid() && !ctx.Observacao.isNull()) {
        if (correspondente != QLatin1String("320")) b.Instrucoes << QStringLiteral("  ");
        b.GeraObsevacaoPadraoVariaveis = ctx.GerarObsPadraoVariaveis;
        b.Instrucoes << ctx.ObservacaoSubstituida;
        m.ObservacaoUsada = true;
    }
    m.Observacao = ctx.Observacao.toString();

    // Any kind other than these two leaves the slip's own default. Some of the branches below
    // replace the value with an invoice.
    const QString especie = r.S("ESPECIE_BOLETO").trimmed();
    if (especie == QLatin1String("DM")) b.EspecieDocumento = edDuplicataMercantil;
    else if (especie == QLatin1String("DMI")) b.EspecieDocumento = edDuplicataMercantialIndicacao;

    const QString multa = r.S("MULTA");
    if (metodo == QLatin1String("METODO_B") && r.I("EMPRESA_LOCAL") == 1) {
        // The limit is 300.00 and belongs to the longer term: 300.00 gets 20 days, 300.01 gets 5.
        b.Instrucoes << QStringLiteral("  ")
                     << (valor > data::Currency::FromCents(30000)
                             ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                             : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                     << QStringLiteral("  ") << QStringLiteral("C.N.P.J./CEDENTE - ") + cedente.S("CGC")
                     << QStringLiteral("  ");
        // Two blank entries are added when there is no remark.
        if (!m.ObservacaoUsada) b.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        b.Instrucoes << QStringLiteral("(") + r.S("CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ") +
                            QString::number(r.I("NOTA_SAIDA")) + QStringLiteral(")");
    } else if (metodo != QLatin1String("METODO_E") || m.ObservacaoUsada) {
        // With a remark, or under any other method, this branch adds nothing of its own unless the
        // method is H and the bank 107. The two branches after it are thus reached only by
        // METODO_E without a remark.
        if (metodo == QLatin1String("METODO_H") && banco == 107) {
            b.EspecieDocumento = edFatura;
            if (!opcao2)
                b.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") + gbFormatarValor(r.C("MULTA").Multiplica(valor)) +
                                    QStringLiteral(" diários, referentes a mora.");
            b.Instrucoes << QStringLiteral(
                "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
        }
    } else if (banco == 453) {
        b.EspecieDocumento = edFatura;
        if (!opcao2) b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
        b.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
    } else if (correspondente != QLatin1String("320")) {
        b.EspecieDocumento = edFatura;
        // Bank 1 gets the document kind but none of these instructions.
        if (banco != 1) {
            if (!opcao2) b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
            b.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
            if (!ctx.ObservacaoDiasProtesto)
                b.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
        }
    }
    if (opcao2)
        b.Instrucoes << QStringLiteral(
                            "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
                     << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");

    b.Sacado.Nome = r.S("NOME_CLIENTE");
    // Anything but "F" is treated as a company, whose document goes through FormataNumero15. A
    // person's document is passed as it stands in the row.
    if (r.S("TIPO_INSCRICAO") != QLatin1String("F")) {
        b.Sacado.TipoInscricao = tiPessoaJuridica;
        b.Sacado.NumeroCPFCGC = FormataNumero15(r.S("CNPJ_CLIENTE"));
    } else {
        b.Sacado.TipoInscricao = tiPessoaFisica;
        b.Sacado.NumeroCPFCGC = r.S("CNPJ_CLIENTE");
    }
    b.Sacado.Endereco.Rua = r.S("ENDERECO");
    b.Sacado.Endereco.CEP = r.S("CEP");
    b.Sacado.Endereco.Bairro = r.S("BAIRRO");
    b.Sacado.Endereco.Cidade = r.S("CIDADE");
    b.Sacado.Endereco.Estado = r.S("UF");

    // The amount is set only when the company's parameter is 1 and the remark has no abatement
    // tag. With the tag, the remark already tells the client about it, and the slip would state it
    // twice.
    b.DescontoAbatimento = ctx.DescontoAbatimentoBoleto != 1 || ctx.ObservacaoValorAbatimento
                               ? data::Currency()
                               : r.C("DESCONTO_ABATIMENTO");
    // The guarantor is filled in for every title with a correspondent bank, and otherwise only
    // when the account asks for it.
    if (!r.Nulo("BANCO_CORRESPONDENTE") || r.I("IMPRIME_SACADOR_AVALISTA") == 1) {
        b.SacadoAvalista.Nome = r.S("SACADOR_AVALISTA");
        b.SacadoAvalista.NumeroCPFCGC = TF_eDocImpressaoBoleto::FormataDocumentoAvalista(r.S("SACADOR_AVALISTA_CNPJ"));
    }
    // A company without a parameters row leaves the slip's own default untouched, which is not the
    // same as a stored zero.
    if (ctx.TemParametrosFinanceiro) b.ImprimeComprovanteEntrega = ctx.ImprimeComprovanteEntrega == 1 ? aSim : aNao;

    m.LocalPagamento = b.LocalPagamento.left(70);
    if (!ctx.ObservacaoSubstituida.trimmed().isEmpty() && m.ObservacaoUsada) {
        // The stored lines come from the remark split by sentence. Without a usable remark they
        // are the first eight instructions, so both ways produce the eight lines that
        // GravarBoletoGerado stores.
        m.LinhasInstrucao = LinhasDaObservacao(ctx.ObservacaoSubstituida);
    } else {
        m.LinhasInstrucao.clear();
        for (int i = 0; i < 8; ++i) m.LinhasInstrucao << b.Instrucoes.value(i).left(70);
    }
}

// ---------------------------------------------------------------- the run

namespace {

// The titles of a run, one row per title: the client, the bank, the account
// (the title's own, else the bank's default one) and its branch, the
// collection kind. The amount by OPCAO_VALOR; the due date the base date for
// option 2, and in the banks' Julian form (day of the year and the year's last
// digit); the document number by the bank's NUMERO_DOCUMENTO_BOLETO ("P" the
// invoice's order, "N" the invoice, else the title's own).
const char *const kListaTitulos = R"sql(
SELECT t.sequencial_titulo_receber, t.data_emissao,
       CASE b.numero_documento_boleto WHEN 'P' THEN coalesce(ns.sequencial_pedido::text, t.numero_titulo)
                                      WHEN 'N' THEN coalesce(ns.numero_nota::text, t.numero_titulo)
                                      ELSE t.numero_titulo END AS numero_titulo,
       t.numero_titulo_banco, v.data_vencimento,
       to_char(v.data_vencimento, 'DDD') || right(to_char(v.data_vencimento, 'YYYY'), 1) AS vencimento_juliano,
       coalesce(CASE WHEN :OPCAO_VALOR = 0 THEN t.valor
                     WHEN :OPCAO_VALOR = 1 THEN pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber,
                          CASE WHEN coalesce(t.codigo_indice, 1) = 1 THEN localtimestamp(0)
                               ELSE CAST(:DATA_BASE AS timestamp) END)
                     ELSE pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber, CAST(:DATA_BASE AS date))
                END, 0) AS valor,
       t.desconto, t.data_desconto, t.mora_diaria, t.codigo_empresa, t.codigo_empresa_local AS empresa_local,
       cli.razao_social AS nome_cliente, cli.tipo_pessoa AS tipo_inscricao,
       translate(cli.cgc, './-', '') AS cnpj_cliente,
       cli.endereco || CASE WHEN cli.numero IS NULL THEN '' ELSE ', ' || cli.numero END AS endereco,
       cli.bairro, vorna.so_numero(cli.cep) AS cep, cli.cidade, cli.uf,
       t.codigo_cliente || '/' || coalesce(t.codigo_representante::text, '') AS codigo_cliente_representante,
       t.codigo_banco, coalesce(bc.local_pagamento, b.local_pagamento) AS local_pagamento,
       cc.carteira, cc.carteira_impressao, ec.especie_boleto, cc.nome_cedente, cc.nome_beneficiario,
       cc.imprime_endereco_cedente,
       CASE WHEN cc.imprime_endereco_cedente = 1
            THEN a.endereco || ' - ' || coalesce(a.cidade, '') || ' - ' || coalesce(a.uf, '')
            ELSE e.endereco || ', ' || coalesce(e.numero, '') || ' ' || coalesce(e.bairro, '') END AS endereco_cedente,
       coalesce(ccr.imprime_sacador_avalista, cc.imprime_sacador_avalista) AS imprime_sacador_avalista,
       coalesce(ccr.sacador_avalista, cc.sacador_avalista) AS sacador_avalista,
       coalesce(ccr.sacador_avalista_cnpj, cc.sacador_avalista_cnpj, e.cnpj) AS sacador_avalista_cnpj,
       cc.uso_banco_cobranca, cc.imprime_digito_verificador, cc.nosso_numero_regra_padrao, cc.aceite_cobranca,
       cc.codigo_cedente, cc.digito_cedente, cc.codigo_empresa_banco, cc.identificacao_empresa_cobranca,
       cc.sequencial_conta_corrente AS seq_conta_corrente_default, cc.numero_conta AS conta_corrente_default,
       cc.digito_conta AS digito_conta_corrente_default, cc.tipo_conta, ec.multa,
       t.seq_conta_correspondente, t.banco_correspondente,
       pkg_titulo_receber.desconto_abatimento(t.sequencial_titulo_receber, t.codigo_banco) AS desconto_abatimento,
       coalesce(ec.tipo_identificador_boleto, 4) AS tipo_identificador_boleto,
       coalesce(ec.cobranca_registrada, 1) AS cobranca_registrada,
       CASE WHEN t.codigo_banco = 756 THEN '001' ELSE pkg_titulo_receber.parcela(t.numero_titulo)::text END AS parcela,
       coalesce(ct.tipo_cobranca_carteira, 0) AS tipo_cobranca_carteira, coalesce(cc.utiliza_cobrebemx, 0) AS utiliza_cobrebemx,
       coalesce(cc.cip, '000') AS cip, round(t.valor * coalesce(ec.multa, 0) / 100, 2) AS valor_multa,
       coalesce(ccr.boleto_responsabilidade, cc.boleto_responsabilidade, 'B') AS boleto_responsabilidade,
       cc.codigo_convenio_pagamento, cc.linha_digitavel_recib_pagador, t.supplier_codigo_autorizacao,
       cc.operacao_daycoval, cc.codigo_cedente AS codigo_cedente_daycoval, cc.digito_cedente AS digito_cedente_daycoval,
       coalesce(ec.nao_emite_boleto_faturamento, 0) AS nao_emite_boleto_faturamento,
       coalesce(t.situacao_aprovacao, 'A') AS situacao_aprovacao,
       round(t.valor * coalesce(t.desconto, 0) / 100, 2) AS valor_desconto,
       ns.numero_nota AS nota_saida, t.sequencial_nota_saida, ec.percentual_mora_diaria,
       e.razao_social AS nome_empresa, CAST(NULL AS text) AS email_financeiro, t.id_especie_cobranca,
       b.numero_documento_boleto, ec.impressao_vencimento_fat, cc.nosso_numero_ini, cc.nosso_numero_fim,
       cc.prefixo_boleto, cc.quantidade_resta_msg, cc.flag_mensagem,
       pkg_remessa.formata_codigo_cedente(t.codigo_banco, coalesce(cc.codigo_cedente, '') || coalesce(cc.digito_cedente, ''))
         AS codigo_cedente_formatado,
       ct.dias_protesto,
       CASE WHEN ct.dias_protesto > 0 THEN to_char(v.data_vencimento + ct.dias_protesto::integer, 'DD/MM/YYYY') END
         AS data_protesto
  FROM vorna_fin.titulo_receber t
  JOIN vorna_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca AND ec.tipo = 'CO'
  CROSS JOIN LATERAL (SELECT CASE WHEN :OPCAO_VALOR = 2 THEN CAST(:DATA_BASE AS date)
                                  WHEN ec.impressao_vencimento_fat = 'O'
                                  THEN coalesce(t.data_vencimento_original, t.data_vencimento)
                                  ELSE t.data_vencimento END AS data_vencimento) v
  LEFT JOIN vorna_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  LEFT JOIN vorna_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  LEFT JOIN vorna_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN vorna_fin.conta_corrente cc
         ON cc.sequencial_conta_corrente = coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente)
  LEFT JOIN vorna_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN vorna_fin.conta_corrente ccr ON ccr.sequencial_conta_corrente = t.seq_conta_correspondente
  LEFT JOIN vorna_fin.agencia acr ON acr.sequencial_agencia = ccr.sequencial_agencia
  LEFT JOIN vorna_fin.banco bc ON bc.codigo_banco = acr.codigo_banco
  LEFT JOIN vorna_mat.nota_saida ns ON ns.sequencial_nota_saida = t.sequencial_nota_saida
  LEFT JOIN vorna_fin.carteira ct ON ct.codigo_banco = t.codigo_banco AND ct.carteira = btrim(cc.carteira)
 WHERE t.data_baixa IS NULL
/*CRITERIO-00(I)*/   AND t.sequencial_titulo_receber IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 10) /*CRITERIO-00(F)*/
/*CRITERIO-01(I)*/   AND t.sequencial_nota_saida IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 9) /*CRITERIO-01(F)*/
)sql";

} // namespace

// The text holds both selections, by title and by invoice, each between CRITERIO markers, and
// GerarBoleto leaves one of them active. The due date is worked out once in the lateral part, so
// the date, its Julian form and the protest date agree: 5 February 2025 is day 036 and gives
// "0365". Unpaid titles of collection kind "CO" are the only ones listed.
QString TextoListaTitulosBoleto() { return QString::fromUtf8(kListaTitulos); }

namespace {

// The branch data of the account and of its correspondent.
const char *const kAgenciaBoleto = R"sql(
SELECT a.codigo_agencia AS codigo_agencia_default, a.digito_agencia AS digito_agencia_default,
       cc.numero_conta AS numero_conta_default, cc.digito_conta AS digito_conta_default,
       cc.prefixo_boleto AS prefixo_boleto_default,
       ar.codigo_agencia AS codigo_agencia_correspondente, ar.digito_agencia AS digito_agencia_correspondente,
       cr.numero_conta AS numero_conta_correspondente, cr.digito_conta AS digito_conta_correspondente,
       cr.prefixo_boleto AS prefixo_boleto_correspondente,
       coalesce(ar.posto_agencia, a.posto_agencia) AS posto_agencia
  FROM (SELECT 1) x
  LEFT JOIN vorna_fin.conta_corrente cc ON cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN vorna_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN vorna_fin.conta_corrente cr ON cr.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN vorna_fin.agencia ar ON ar.sequencial_agencia = cr.sequencial_agencia
)sql";

// The remark of the bank "BANCO", or of the account when it uses its own.
const char *const kObservacaoBanco = R"sql(
SELECT CASE WHEN cc.utiliza_observacao_boleto = 1 AND cc.observacao_boleto IS NOT NULL
            THEN cc.observacao_boleto ELSE b.observacao_boleto END AS observacao_boleto,
       CASE WHEN cc.utiliza_observacao_boleto = 1 THEN coalesce(cc.gerar_obs_padrao_variaveis, 0) ELSE 0 END
         AS gerar_obs_padrao_variaveis
  FROM vorna_fin.banco b
  LEFT JOIN vorna_fin.conta_corrente cc ON cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
 WHERE b.codigo_banco = :BANCO
)sql";

// What the remark's tags read of the title: its first invoice and order, its
// client and agent; empty where there is none or the reading fails.
TDadosTagTitulo DadosTag(qint64 titulo) {
    TDadosTagTitulo d;
    // A remark with unfilled tags is preferred to a failed slip, so any error here leaves the
    // fields empty and the tags are replaced by nothing.
    try {
        auto q = Consulta(QStringLiteral(
            "SELECT (SELECT n.numero_nota FROM vorna_fin.relacionamento_titulo_receber r "
            "          JOIN vorna_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida "
            "         WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber "
            "         ORDER BY r.sequencial_nota_saida LIMIT 1) AS numero_nota, "
            "       (SELECT p.numero_pedido FROM vorna_fin.relacionamento_titulo_receber r "
            "          JOIN vorna_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido "
            "         WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber "
            "         ORDER BY r.sequencial_pedido LIMIT 1) AS numero_pedido, "
            "       t.codigo_cliente, t.codigo_representante "
            "  FROM vorna_fin.titulo_receber t WHERE t.sequencial_titulo_receber = :T"));
        q->ParamByName(QStringLiteral("T")).SetValue(titulo);
        q->Open();
        if (q->IsEmpty()) return d;
        // Read by position: the order of the columns in the SELECT above must match these four
        // lines.
        d.NumeroNota = q->Fields(0)->AsString();
        d.NumeroPedido = q->Fields(1)->AsString();
        d.CodigoCliente = q->Fields(2)->AsString();
        d.CodigoAgente = q->Fields(3)->AsString();
    } catch (const std::exception &) {
    }
    return d;
}

// The current row, column names upper-cased.
QVariantMap Registro(data::TQuery &q) {
    // Copies the row out of the query, so it stays usable after the cursor moves or closes. Nulls
    // become invalid values, and the upper-case names are what every lookup in this code expects.
    QVariantMap m;
    for (int i = 0; i < q.FieldCount(); ++i) {
        data::TField *f = q.Fields(i);
        m.insert(f->FieldName().toUpper(), f->IsNull() ? QVariant() : f->Value());
    }
    return m;
}

// Turns a typed null into an invalid value, so callers can test isValid() alone and a null account
// is bound as null.
QVariant Nulo(const QVariant &v) { return v.isValid() && !v.isNull() ? v : QVariant(); }

} // namespace

// Reads the calculation methods once per object; a change in the settings is seen only by objects
// created later. A missing setting gives an empty text, which matches none of the METODO_ names.
TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto() {
    gbRegistrarClassesBanco(); // the bank rules, when the library's load did not register them yet
    const QVariant metodo = LeConfiguracao(QStringLiteral("calculo_faturamento"));
    Metodo_Faturamento = metodo.isNull() ? QString() : metodo.toString();
    Calculo_Mora = LeConfiguracao(QStringLiteral("calculo_mora")).toString();
    Calculo_Multa = LeConfiguracao(QStringLiteral("calculo_multa")).toString();
}

// The files on the list live no longer than this object, so a printed or attached copy has to be
// used before it goes.
TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() { ApagaArquivosDaExecucao(); }

void TF_eDocImpressaoBoleto::ApagaArquivosDaExecucao() {
    // Called at the start of each run too. The list is emptied afterwards, so a name that is used
    // again later is not removed by mistake.
    for (const QString &a : std::as_const(arquivosDaExecucao_)) QFile::remove(a);
    arquivosDaExecucao_.clear();
}

// Ends the current work with a message: as an exception for the title screen, which shows it
// itself, or in a dialog followed by a silent abort. Callers rely on control not coming back,
// since they write no return after it and go on to use what they have just tested.
void TF_eDocImpressaoBoleto::Erro(const QString &Mensagem) const {
    if (ImpressaoBoletoPelaTelaTituloReceber) throw data::Exception(Mensagem);
    ui::MessageDlg(Mensagem, ui::mtError, {ui::mbOK});
    data::Abort();
}

// Builds, certifies and stores the slip of one title and returns the path of the PDF. The slip
// number is assigned early and stays with the title even when the slip is refused later. The
// caller holds the title's lock and puts the file on the removal list.
QString TF_eDocImpressaoBoleto::GeraBoletoDoTitulo(const QVariantMap &Linha, const QString &Origem,
                                                   qint64 OpcaoValor, const QString &Justificativa) {
    Seq_Titulo = Linha.value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toLongLong();
    Codigo_Banco = Linha.value(QStringLiteral("CODIGO_BANCO")).toLongLong();
    const QVariant contaPadrao = Nulo(Linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    const QVariant contaCorrespondente = Nulo(Linha.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")));
    // What a run reads alike for every title of an account or a company is
    // read once per run (the branch, the beneficiary, the settings, the
    // remark); the slip number and its range are read for each title.
    const QVariantMap dadosAgencia =
        LembraNaRodada(QStringLiteral("boleto:agencia:%1:%2").arg(contaPadrao.toString(), contaCorrespondente.toString()),
                       [&] {
                           auto agencia = Consulta(QString::fromUtf8(kAgenciaBoleto));
                           agencia->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(contaPadrao);
                           agencia->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).SetValue(contaCorrespondente);
                           // The query has a constant row on its left side, so it returns one row
                           // even for null accounts, with the branch fields empty.
                           agencia->Open();
                           return QVariant(Registro(*agencia));
                       })
            .toMap();
    // Done before the context is filled, because MontarBoleto takes the agreement of bank 1 from
    // this number.
    NumeroBoletoTitulo = GerarNossoNumero(Seq_Titulo);
    // The range of the account that numbers the slip (the correspondent's when
    // there is one) is checked; its warnings are shown and the slip is built
    // in any case.
    const QVariant bancoCorrespondente = Nulo(Linha.value(QStringLiteral("BANCO_CORRESPONDENTE")));
    if (bancoCorrespondente.isValid())
        VerificaFaixaNossoNumero(bancoCorrespondente, Nulo(Linha.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))));
    else
        VerificaFaixaNossoNumero(Codigo_Banco, Nulo(Linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))));

    // Each title reads the beneficiary and the settings of its own company.
    const qint64 empresa = Linha.value(QStringLiteral("CODIGO_EMPRESA")).toLongLong();
    TContextoBoleto ctx;
    ctx.OpcaoValor = OpcaoValor;
    ctx.DataProcessamento = gbDataServidor();
    ctx.MetodoFaturamento = Metodo_Faturamento;
    ctx.CalculoMora = Calculo_Mora;
    ctx.Agencia = dadosAgencia;
    const QVariant cedente = LembraNaRodada(QStringLiteral("boleto:cedente:%1").arg(empresa), [&] {
        auto q = Consulta(QStringLiteral(
            "SELECT razao_social AS cedente, cnpj AS cgc, endereco || coalesce(', ' || numero, '') AS endereco, cep, "
            "bairro, cidade, uf FROM vorna_fis.empresa WHERE codigo_empresa = :EMPRESA"));
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q->Open();
        // A company that is not found is remembered as an invalid value. DadosCedente then stays
        // empty, and the slip falls back on what the row has.
        return q->IsEmpty() ? QVariant() : QVariant(Registro(*q));
    });
    if (cedente.isValid()) ctx.DadosCedente = cedente.toMap();
    const QVariant descontoAbatimento =
        LembraNaRodada(QStringLiteral("boleto:desconto_abatimento:%1").arg(empresa), [&] {
            return Base()->ExecuteScalar(
                QStringLiteral("SELECT desconto_abatimento_boleto FROM vorna_ven.parametros WHERE codigo_empresa = $1"),
                {empresa});
        });
    // A missing parameter converts to zero, which MontarBoleto treats as "do not show the
    // abatement".
    ctx.DescontoAbatimentoBoleto = descontoAbatimento.toLongLong();
    const QVariant comprovante = LembraNaRodada(QStringLiteral("boleto:comprovante:%1").arg(empresa), [&] {
        return Base()->ExecuteScalar(
            QStringLiteral("SELECT coalesce(imprime_comprovante_entrega, 0) FROM vorna_fin.parametros "
                           "WHERE codigo_empresa = $1 ORDER BY id_parametro LIMIT 1"),
            {empresa});
    });
    // The query turns a null column into zero, so an invalid value here means that the company has
    // no row at all. MontarBoleto tells the two cases apart.
    ctx.TemParametrosFinanceiro = comprovante.isValid();
    ctx.ImprimeComprovanteEntrega = comprovante.toLongLong();

    // The remark of the account (or of the bank), its tags replaced.
    const QString correspondente = Linha.value(QStringLiteral("BANCO_CORRESPONDENTE")).toString().trimmed();
    // With a correspondent, the remark is that of the correspondent's bank. The account in the
    // query remains the title's own, and its remark still comes first when the account uses one.
    const qint64 bancoObservacao = correspondente.isEmpty() ? Codigo_Banco : correspondente.toLongLong();
    // the remark's text and its flag; null: the bank has none
    const QVariant observacao =
        LembraNaRodada(QStringLiteral("boleto:observacao:%1:%2").arg(bancoObservacao).arg(contaPadrao.toString()), [&] {
            auto q = Consulta(QString::fromUtf8(kObservacaoBanco));
            q->ParamByName(QStringLiteral("BANCO")).SetValue(bancoObservacao);
            q->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(contaPadrao);
            q->Open();
            if (q->IsEmpty() || q->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).IsNull()) return QVariant();
            return QVariant(QVariantList{q->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString(),
                                         q->FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).AsInteger()});
        });
    // Both flags are members and would otherwise carry over from the previous title when this one
    // has no remark.
    ObservacaoValorAbatimento = ObservacaoDiasProtesto = 0;
    if (observacao.isValid()) {
        const QString texto = observacao.toList().value(0).toString();
        ctx.GerarObsPadraoVariaveis = observacao.toList().value(1).toLongLong();
        bool abatimento = false, protesto = false;
        ctx.Observacao = texto;
        // The tags are replaced before the slip is built, because MontarBoleto needs to know
        // whether the abatement tag was present in order to decide on the amount.
        ctx.ObservacaoSubstituida = AplicarTags(texto, Linha, DadosTag(Seq_Titulo), ctx.GerarObsPadraoVariaveis,
                                                OpcaoValor, abatimento, protesto);
        ctx.ObservacaoValorAbatimento = abatimento;
        ctx.ObservacaoDiasProtesto = protesto;
        ObservacaoValorAbatimento = abatimento ? 1 : 0;
        ObservacaoDiasProtesto = protesto ? 1 : 0;
    }

    TgbTitulo boleto; // a fresh slip per title: nothing of the previous one is kept
    TMontagemBoleto montagem;
    MontarBoleto(Linha, ctx, NumeroBoletoTitulo, boleto, montagem);
    V_DadosAgenciaBoleto = montagem.DadosAgencia;
    V_PostoAgencia = montagem.PostoAgencia;
    V_ObservacaoBoleto = montagem.Observacao;

    // The certification: checked in either error mode, and a slip that
    // diverges from its certified key is refused in either.
    VDivergenciaHomologacao = false;
    ValidarHomologacaoBoleto(Linha, comprovante, descontoAbatimento, V_ObservacaoBoleto, V_PostoAgencia,
                             V_DadosAgenciaBoleto);
    const QVariant seqCorrespondente = Nulo(Linha.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")));
    // Certification belongs to the account that numbers the slip, so the correspondent's account
    // is used when there is one, as in the range check above.
    const qint64 contaHomologacao =
        (seqCorrespondente.isValid() ? seqCorrespondente : Linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")))
            .toLongLong();
    const qint64 especie = Linha.value(QStringLiteral("ID_ESPECIE_COBRANCA")).toLongLong();
    if (ExisteDivergenciaHomologacaoBoleto(contaHomologacao, especie, Seq_Titulo)) {
        // A divergence is reported and ends the title here, before a PDF is made, so nothing is
        // stored for it.
        VDivergenciaHomologacao = true;
        MostraRelatorioDivergencia(contaHomologacao, especie, Seq_Titulo);
        Erro(QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi "
                            "alterada!"));
    }
    const QString linhaDigitavel = boleto.CodigoBarra()->LinhaDigitavel();
    QStringList mensagem;
    const QString arquivo = boleto.GerarPDF(QStringLiteral("X"), Origem, mensagem);
    // The stored texts come from montagem and the PDF's own messages. Storing is the last step, so
    // another run that finds a row finds a finished slip.
    GravarBoletoGerado(arquivo, Origem, Seq_Titulo, data::Currency::Parse(Linha.value(QStringLiteral("VALOR")).toString()),
                       Justificativa, linhaDigitavel, montagem.LinhasInstrucao, montagem.LocalPagamento, mensagem);
    return arquivo;
}

// ---------------------------------------------------------------- a batch of runs

namespace {
// The innermost live batch, or null. It is one plain pointer for the whole library, so batches
// have to be nested on one thread and end in the reverse order of their creation.
TitulosDaRodadaBoleto *loteAtual = nullptr;
}

TitulosDaRodadaBoleto::TitulosDaRodadaBoleto(const QList<qint64> &Titulos)
    : titulos_(Titulos.begin(), Titulos.end()) {
    // Writes the titles to key 10, the one the list's selection by title reads. This comes before
    // the batch becomes current, so a failure here leaves the previous batch in place.
    DefineClausulaIn(10, Titulos);
    anterior_ = std::exchange(loteAtual, this);
}

// Gives the place back to the enclosing batch. The titles in key 10 are not restored.
TitulosDaRodadaBoleto::~TitulosDaRodadaBoleto() { loteAtual = anterior_; }

TitulosDaRodadaBoleto *TitulosDaRodadaBoleto::Atual() { return loteAtual; }

// Hands out the row of one title from a shared reading. The list is read again when the reading
// differs or when a title is asked for a second time: with titles 10 and 11, the calls 10, 11, 10
// read the list twice. False means that the list has no such row.
bool TitulosDaRodadaBoleto::Toma(const QString &Leitura, qint64 Titulo, const std::function<QList<Linha>()> &Le,
                                 Linha &Resultado) {
    if (Leitura != leitura_ || entregues_.contains(Titulo)) {
        // read first: a reading that fails keeps the one before
        QHash<qint64, Linha> linhas;
        // Rows are kept by title; if one came twice, the later row would replace the earlier.
        for (const Linha &l : Le())
            linhas.insert(l.Valores.value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toLongLong(), l);
        linhas_ = std::move(linhas);
        leitura_ = Leitura;
        entregues_.clear();
    }
    // Noted even when no row is found, so asking again for a title that is missing leads to a
    // fresh reading and not to the same old answer.
    entregues_.insert(Titulo);
    const auto i = linhas_.constFind(Titulo);
    if (i == linhas_.constEnd()) return false;
    Resultado = *i;
    // A row is given away once and then dropped, so data that a slip has already used is not
    // served again.
    linhas_.erase(i);
    return true;
}

// Runs over the selected titles and leaves each with a slip. Origin "A" selects by invoice, any
// other by title; SomenteTitulo narrows the run to one title. Errors leave through Erro and end
// the run, whereas a notice that could not be sent only puts its title in TitulosComFalha and
// makes the result false.
bool TF_eDocImpressaoBoleto::GerarBoleto(const QString &Origem, const QString &Operacao, qint64 OpcaoValor,
                                         const QDate &DataBase, const QString &Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel) {
    // a run reads its clock, user and settings once (joining the batch's
    // readings when the list runs it title by title)
    LeiturasDaRodada rodada;
    // Clears the files of the run before on this object, so paths from that run are no longer
    // usable.
    ApagaArquivosDaExecucao();
    boletos_.clear();
    const bool faturamento = Origem == QLatin1String("A");
    QString texto = TextoListaTitulosBoleto();
    // Both selections are switched off first and then one is switched on. With both active, a
    // title would have to be in both key lists.
    texto = AtivaTrechoTexto(texto, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    texto = AtivaTrechoTexto(texto, {faturamento ? QStringLiteral("CRITERIO-01") : QStringLiteral("CRITERIO-00")}, true);
    texto += faturamento ? QStringLiteral(" ORDER BY t.sequencial_nota_saida, t.sequencial_titulo_receber ")
                         : QStringLiteral(" ORDER BY t.sequencial_titulo_receber ");
    // The prepared query is kept between runs and rebuilt only when its text changes, which
    // happens when the origin switches between invoices and titles.
    if (!listaTitulos_ || textoListaTitulos_ != texto) {
        listaTitulos_ = Consulta(texto);
        listaTitulos_->Prepare();
        textoListaTitulos_ = texto;
    }
    data::TQuery *lista = listaTitulos_.get();
    lista->Close();
    // Closes the list on every way out, including the exceptions raised by Erro.
    auto fecha = qScopeGuard([lista] { lista->Close(); });
    // The parameters are set again at each opening because the same prepared query serves runs
    // with other options and dates.
    auto abre = [&] {
        lista->Close();
        lista->ParamByName(QStringLiteral("OPCAO_VALOR")).SetValue(OpcaoValor);
        lista->ParamByName(QStringLiteral("DATA_BASE")).SetValue(DataBase);
        lista->Open();
        lista->First();
    };
    // what the run refuses when the current row comes first
    auto recusa = [lista]() -> QString {
        // A title with an authorisation code from the supplier passes without the checks on bank
        // and account.
        if (!lista->FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).AsString().trimmed().isEmpty()) return {};
        if (lista->FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull())
            return QStringLiteral("O título referente a nota ") +
                   lista->FieldByName(QStringLiteral("NOTA_SAIDA")).AsString() +
                   QStringLiteral(" não esta relacionado a nenhum banco!");
        if (lista->FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT")).IsNull())
            return QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
        return {};
    };
    auto chaveAtual = [lista] { return lista->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt(); };
    // The rows the run walks: its title's row of the batch's one reading, or
    // the list read now, streamed (only the title asked for, when one is).
    TitulosDaRodadaBoleto *lote = SomenteTitulo != 0 ? TitulosDaRodadaBoleto::Atual() : nullptr;
    // The batch is used only when it contains the title. Otherwise the list is read directly, as
    // if there were no batch.
    const bool doLote = lote && lote->Contem(SomenteTitulo);
    TitulosDaRodadaBoleto::Linha linhaDoLote;
    bool pendente = false;
    // Moves the list to the asked title, or to its end; without such a title it stays where it is.
    auto pula = [&] {
        if (SomenteTitulo != 0)
            while (!lista->Eof() && chaveAtual() != SomenteTitulo) lista->Next();
    };
    if (doLote) {
        // Identifies a reading by everything that affects its rows: the SQL text, the option and
        // the base date. A value added to the query has to be added here too, or the batch would
        // serve rows read under another one.
        const QString leitura =
            texto + QLatin1Char('|') + QString::number(OpcaoValor) + QLatin1Char('|') + DataBase.toString(Qt::ISODate);
        pendente = lote->Toma(leitura, SomenteTitulo,
                              [&] {
                                  QList<TitulosDaRodadaBoleto::Linha> linhas;
                                  // The refusal is worked out while the row is current and stored
                                  // with it, because the list is closed before the titles are
                                  // handled one by one.
                                  for (abre(); !lista->Eof(); lista->Next())
                                      linhas << TitulosDaRodadaBoleto::Linha{Registro(*lista), recusa()};
                                  lista->Close();
                                  return linhas;
                              },
                              linhaDoLote);
        if (!pendente) Erro(QStringLiteral("Não há boletos a serem impressos!"));
        if (!linhaDoLote.Recusa.isEmpty()) Erro(linhaDoLote.Recusa);
    } else {
        abre();
        pula();
        if (lista->Eof()) Erro(QStringLiteral("Não há boletos a serem impressos!"));
        if (const QString r = recusa(); !r.isEmpty()) Erro(r);
    }
    // Gives the next title's row as a copy. From a batch there is exactly one; from the list the
    // cursor has already moved on when the caller gets the row, so the loop body may continue or
    // run other queries freely.
    auto proxima = [&](QVariantMap &linha) {
        if (doLote) {
            if (!pendente) return false;
            linha = linhaDoLote.Valores;
            pendente = false;
            return true;
        }
        if (lista->Eof()) return false;
        linha = Registro(*lista);
        lista->Next();
        pula();
        return true;
    };

    // The run succeeds when every title has its slip and, where one is to be
    // sent, its notice; the titles that failed are kept in TitulosComFalha.
    TitulosComFalha.clear();
    bool imprimeNoFim = false, adicionaNaLista = false, envia = Enviar;
    for (QVariantMap linha; proxima(linha);) {
        // Titles awaiting approval stop the run, unless only the typeable line is wanted. The list
        // turns a missing approval state into "A".
        if (linha.value(QStringLiteral("SITUACAO_APROVACAO")).toString() != QLatin1String("A") && !SomenteLinhaDigitavel)
            Erro(QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de "
                                "Saída não autorizada!"));
        const qint64 titulo = linha.value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toLongLong();
        if (faturamento && Enviar && linha.value(QStringLiteral("NAO_EMITE_BOLETO_FATURAMENTO")).toLongLong() == 1) {
            // Billing titles of a kind that issues no slip still have one built and stored, but it
            // is neither mailed nor put on the print list.
            envia = adicionaNaLista = false;
        } else if (EnviaBoletoApenasSeNaoExistir == 1) {
            // Asked before the slip is built, since building stores one and the answer would then
            // be the opposite.
            adicionaNaLista = imprimeNoFim = !ExisteBoletoGerado(titulo);
            envia = Enviar;
        } else if (EnviaBoletoApenasSeNaoExistir == 0) {
            adicionaNaLista = imprimeNoFim = true;
            envia = Enviar;
        }
        // Emptied per title: one served from storage does not pass through GeraBoletoDoTitulo and
        // would otherwise show the certification texts of the title before it.
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!linha.value(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).toString().trimmed().isEmpty()) regerar = false;
        bool notificado = true;
        QString arquivo;
        if (!regerar) {
            // A stored slip is reused, and mailed again only for operation "N". When nothing
            // usable is stored, the path is empty and the code below builds a slip.
            arquivo = carregarBoleto(titulo);
            if (!arquivo.isEmpty()) arquivosDaExecucao_ << arquivo;
            if (!arquivo.isEmpty() && Operacao == QLatin1String("N")) notificado = GerarNotificacaoEnvioBoleto(titulo, arquivo, envia);
        }
        if (regerar || arquivo.isEmpty()) {
            // A title that fails ends the run; the titles before it keep their
            // stored slips, and the message names the one that failed.
            if (linha.value(QStringLiteral("UTILIZA_COBREBEMX")).toLongLong() == 1) {
                // The outside component prints this title on its own; the run
                // goes on with the next one.
                ImprimirBoletoCobreBemX(linha);
                continue;
            }
            try {
                // Under the title's slip lock, kept until the slip is stored:
                // a run over the same title at the same time waits, then finds
                // the slip this one stored and uses it (one stored slip per
                // title).
                bool gerado = false;
                data::TDatabase *db = Base();
                const bool naTransacao = db->InTransaction();
                // The function is told whether a transaction is open, because that decides who
                // releases the lock.
                db->Execute(QStringLiteral("SELECT pkg_titulo_receber.boleto_trava($1, $2)"), {titulo, naTransacao});
                {
                    auto solta = qScopeGuard([db, titulo, naTransacao] {
                        // In a transaction the lock is not released here: the new slip is
                        // invisible to other sessions until the commit, and letting go early would
                        // allow a second one.
                        if (naTransacao) return;
                        // An exception that left a scope guard would end the program, so a failed
                        // release is swallowed.
                        try {
                            db->Execute(QStringLiteral("SELECT pkg_titulo_receber.boleto_solta($1)"), {titulo});
                        } catch (const std::exception &) {
                            // the session's end lets it go
                        }
                    });
                    // Looks again now that the lock is held, since another run may have stored the
                    // slip while this one waited. With regerar the path is still empty at this
                    // point, so a new slip is built regardless.
                    if (!regerar) arquivo = carregarBoleto(titulo);
                    if (arquivo.isEmpty()) {
                        arquivo = GeraBoletoDoTitulo(linha, Origem, OpcaoValor, Justificativa);
                        gerado = true;
                    }
                }
                // The inner block has ended, so outside a transaction the lock is already free and
                // the mailing below does not keep other runs waiting.
                arquivosDaExecucao_ << arquivo;
                if (gerado)
                    notificado = faturamento ? GerarNotificacaoEnvioBoleto(titulo, envia)
                                             : GerarNotificacaoEnvioBoleto(titulo, arquivo, envia);
                else if (Operacao == QLatin1String("N"))
                    notificado = GerarNotificacaoEnvioBoleto(titulo, arquivo, envia);
            } catch (const data::EAbort &) {
                // Comes before the general handler: the user has already seen the message, and
                // wrapping the abort would show a second one.
                throw;
            } catch (const data::Exception &e) {
                Erro(QStringLiteral("Boleto do título %1 (%2): %3")
                         .arg(titulo)
                         .arg(linha.value(QStringLiteral("NUMERO_TITULO")).toString(), e.Message()));
            }
        }
        if (!notificado) {
            imprimeNoFim = false;
            // The slip itself exists and remains stored; only its notice is missing. The run goes
            // on with the next title.
            TitulosComFalha << titulo;
        }
        if (adicionaNaLista) boletos_ << arquivo;
    }
    bool resultado = TitulosComFalha.isEmpty();
    // The print call stands first so that it runs whatever resultado holds. Written the other way
    // round, a single failed notice would skip the printing.
    if (imprimeNoFim && Faturamento == 0) resultado = ImprimeBoletosGerados(boletos_) && resultado;
    return resultado;
}

// ---------------------------------------------------------------- remark tags

namespace {

// "####0.00" (Brazilian decimal comma, no thousands) and ",0.00" (with them)
// of a column read as a number; false when it is not one.
bool Numero(const QVariantMap &m, const char *coluna, data::Currency &valor) {
    // A null or missing column counts as zero and succeeds. Text is tested with a decimal point:
    // "1234.5" passes and "1.234,5" fails, in which case the callers leave the remark as it was.
    const QVariant v = m.value(QLatin1String(coluna));
    if (!v.isValid() || v.isNull()) {
        valor = data::Currency();
        return true;
    }
    bool ok = false;
    QString texto = v.toString().trimmed();
    texto.toDouble(&ok);
    if (!ok) return false;
    valor = data::Currency::Parse(texto);
    return true;
}
// Besides giving the plain format, dropping the point matters to LinhasDaObservacao, which ends a
// line at each full stop: "1234,50" stays whole where "1.234,50" would be split.
QString SemMilhar(const data::Currency &v) { return gbFormatarValor(v).remove(QLatin1Char('.')); }

// Replaces every occurrence, with the tag's exact capitals. An empty value removes the tag.
QString Troca(QString texto, const char *tag, const QString &valor) {
    return texto.replace(QLatin1String(tag), valor, Qt::CaseSensitive);
}

// A column as a date "dd/mm/yyyy"; empty for none; false when it is not one.
bool Data(const QVariantMap &m, const char *coluna, QString &texto) {
    const QVariant v = m.value(QLatin1String(coluna));
    texto.clear();
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty()) return true;
    QDate d = v.toDate();
    // Accepts a real date as well as text, because the list gives DATA_PROTESTO as text already
    // written "dd/mm/yyyy".
    if (!d.isValid()) d = QDate::fromString(v.toString().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return false;
    texto = d.toString(QStringLiteral("dd/MM/yyyy"));
    return true;
}

} // namespace

TDadosTagTitulo DadosTagTitulo(qint64 SequencialTitulo) { return DadosTag(SequencialTitulo); }

QString AplicarTagNumeroNota(const QString &Texto, const TDadosTagTitulo &Dados) {
    // A title without an invoice has an empty number, so the tag simply disappears.
    return Troca(Texto, "<numero nota>", Dados.NumeroNota);
}

QString AplicarTagNumeroPedido(const QString &Texto, const TDadosTagTitulo &Dados) {
    return Troca(Texto, "<numero pedido>", Dados.NumeroPedido);
}

QString AplicarTagCodigoClienteAgente(const QString &Texto, const TDadosTagTitulo &Dados) {
    return Troca(Troca(Texto, "<codigo cliente>", Dados.CodigoCliente), "<codigo agente>", Dados.CodigoAgente);
}

// Encontrada tells whether the remark holds the tag, even when the amount cannot be read or the
// tag is replaced by nothing. MontarBoleto uses it to leave the abatement field of the slip at
// zero.
QString AplicarTagValorAbatimento(const QString &Texto, const QVariantMap &Linha, qint64 GerarObsPadraoVariaveis,
                                  qint64 OpcaoValor, bool &Encontrada) {
    Encontrada = Texto.contains(QLatin1String("<valor abatimento>"));
    data::Currency v;
    if (!Numero(Linha, "DESCONTO_ABATIMENTO", v)) return Texto;
    QString troca = gbFormatarValor(v);
    // With the standard wording on, the tag turns into a whole sentence: 50.00 under option 0
    // gives " Conceder Abatimento de R$50,00 sobre o Valor do Título". A zero amount or another
    // option removes the tag. Without the wording, only the amount is put in.
    if (GerarObsPadraoVariaveis == 1)
        troca = v > data::Currency() && OpcaoValor == 0
                    ? QStringLiteral(" Conceder Abatimento de R$") + gbFormatarValor(v) +
                          QStringLiteral(" sobre o Valor do Título")
                    : QString();
    return Troca(Texto, "<valor abatimento>", troca);
}

// This tag is spelled with an underscore; the one spelled with a blank belongs to AplicarTagMulta.
// Both show the same amount.
QString AplicarTagValorMulta(const QString &Texto, const QVariantMap &Linha) {
    data::Currency v;
    return Numero(Linha, "VALOR_MULTA", v) ? Troca(Texto, "<valor_multa>", SemMilhar(v)) : Texto;
}

// A null number of days counts as zero, and text that is no whole number leaves the remark
// unchanged. Encontrada is set in both cases.
QString AplicarTagDiasProtesto(const QString &Texto, const QVariantMap &Linha, qint64 GerarObsPadraoVariaveis,
                               bool &Encontrada) {
    Encontrada = Texto.contains(QLatin1String("<dias protesto>"));
    const QVariant v = Linha.value(QStringLiteral("DIAS_PROTESTO"));
    bool ok = true;
    const qint64 dias = v.isValid() && !v.isNull() ? v.toString().trimmed().toLongLong(&ok) : 0;
    if (!ok) return Texto;
    QString troca = QString::number(dias);
    // With the standard wording, 5 gives "Sujeito a Protesto após 5 dias do Vencimento" and 0
    // removes the tag. Without it the bare number appears, zero included.
    if (GerarObsPadraoVariaveis == 1)
        troca = dias > 0 ? QStringLiteral("Sujeito a Protesto após ") + QString::number(dias) +
                               QStringLiteral(" dias do Vencimento")
                         : QString();
    return Troca(Texto, "<dias protesto>", troca);
}

// Both columns have to be readable, otherwise none of the three tags is replaced. "<multa>" and
// "<percentual multa>" show the same percentage.
QString AplicarTagMulta(const QString &Texto, const QVariantMap &Linha) {
    data::Currency valor, multa;
    if (!Numero(Linha, "VALOR_MULTA", valor) || !Numero(Linha, "MULTA", multa)) return Texto;
    return Troca(Troca(Troca(Texto, "<valor multa>", SemMilhar(valor)), "<multa>", SemMilhar(multa)),
                 "<percentual multa>", SemMilhar(multa));
}

// MORA_DIARIA goes in as it is stored in the title; the percentage comes from the collection kind.
// One unreadable column leaves both tags in place.
QString AplicarTagMoraDiaria(const QString &Texto, const QVariantMap &Linha) {
    data::Currency mora, percentual;
    if (!Numero(Linha, "MORA_DIARIA", mora) || !Numero(Linha, "PERCENTUAL_MORA_DIARIA", percentual)) return Texto;
    return Troca(Troca(Texto, "<valor mora diaria>", SemMilhar(mora)), "<percentual mora diaria>",
                 SemMilhar(percentual));
}

// VALOR_DESCONTO is the amount the list works out from the percentage in DESCONTO: 200.00 at 5
// gives 10.00.
QString AplicarTagDesconto(const QString &Texto, const QVariantMap &Linha) {
    data::Currency valor, percentual;
    if (!Numero(Linha, "VALOR_DESCONTO", valor) || !Numero(Linha, "DESCONTO", percentual)) return Texto;
    return Troca(Troca(Texto, "<valor desconto>", SemMilhar(valor)), "<percentual desconto>", SemMilhar(percentual));
}

// A title without a discount date has its tag replaced by nothing; a value that is no date leaves
// the tag in the text.
QString AplicarTagDataDesconto(const QString &Texto, const QVariantMap &Linha) {
    QString d;
    return Data(Linha, "DATA_DESCONTO", d) ? Troca(Texto, "<data desconto>", d) : Texto;
}

// The list gives a protest date only when the portfolio has more than zero days, so for the others
// the tag is replaced by nothing.
QString AplicarTagDataProtesto(const QString &Texto, const QVariantMap &Linha) {
    QString d;
    return Data(Linha, "DATA_PROTESTO", d) ? Troca(Texto, "<data protesto>", d) : Texto;
}

// Passes the remark through each replacement in turn, every step working on the result of the one
// before. The two output flags are set on every call, so callers need not reset them between
// titles.
QString AplicarTags(const QString &Texto, const QVariantMap &Linha, const TDadosTagTitulo &Dados,
                    qint64 GerarObsPadraoVariaveis, qint64 OpcaoValor, bool &ValorAbatimento, bool &DiasProtesto) {
    QString t = AplicarTagNumeroNota(Texto, Dados);
    t = AplicarTagNumeroPedido(t, Dados);
    t = AplicarTagCodigoClienteAgente(t, Dados);
    t = AplicarTagValorAbatimento(t, Linha, GerarObsPadraoVariaveis, OpcaoValor, ValorAbatimento);
    t = AplicarTagValorMulta(t, Linha);
    t = AplicarTagDiasProtesto(t, Linha, GerarObsPadraoVariaveis, DiasProtesto);
    t = AplicarTagMulta(t, Linha);
    t = AplicarTagMoraDiaria(t, Linha);
    t = AplicarTagDesconto(t, Linha);
    t = AplicarTagDataDesconto(t, Linha);
    return AplicarTagDataProtesto(t, Linha);
}

// ---------------------------------------------------------------- the e-document manager's run

namespace {
// Borrowed from whoever registers it and never deleted here. It may be null, so every use tests
// it, and it has to be cleared before the manager goes away.
IGerenciadorEDoc *gerenciador = nullptr;
}

// Returns the manager registered before, so that a temporary one can put it back.
IGerenciadorEDoc *DefineGerenciadorEDoc(IGerenciadorEDoc *Gerenciador) {
    return std::exchange(gerenciador, Gerenciador);
}

IGerenciadorEDoc *GerenciadorEDoc() { return gerenciador; }

// Starts a run for the manager with the title's own amount and today's server date, reusing stored
// slips. Viewing passes operation "I", which does not mail a stored slip again; anything else
// passes "N", which does.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar,
                                                    bool SomenteLinhaDigitavel) {
    const QDate hoje = gbDataServidor();
    if (Operacao == opVisualizar) {
        // With the service-invoice tab in view the origin is "M", so GerarBoleto selects by the
        // titles in key 10 and not by the invoices in key 9.
        const bool nfse = gerenciador && gerenciador->Exibindo() && gerenciador->AbaNFSeVisivel();
        return GerarBoleto(nfse ? QStringLiteral("M") : QStringLiteral("A"), QStringLiteral("I"), 0, hoje, QString(),
                           false, Enviar, SomenteLinhaDigitavel);
    }
    return GerarBoleto(QStringLiteral("A"), QStringLiteral("N"), 0, hoje, QString(), false, Enviar,
                       SomenteLinhaDigitavel);
}

// ---------------------------------------------------------------- the e-mail notice

QString TF_eDocImpressaoBoleto::EmailsFinanceiroEntidade(qint64 IdEntidade) {
    // Collects the entity's addresses of type "FI" in the order of their ids, joined by ";". None
    // gives an empty text, which the notice treats as a missing recipient.
    auto q = Consulta(QStringLiteral("SELECT m.email FROM vorna_ven.entidade e "
                                     "JOIN vorna_ven.entidade_email m ON m.id_entidade = e.id_entidade "
                                     "WHERE e.id_entidade = :ID_ENTIDADE AND m.tipo_mail = 'FI' "
                                     "ORDER BY m.id_entidade_email"));
    q->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(IdEntidade);
    q->Open();
    QStringList emails;
    for (q->First(); !q->Eof(); q->Next()) emails << q->Fields(0)->AsString();
    return emails.join(QLatin1Char(';'));
}

// Prepares and sends the e-mail with the slip. True also covers the cases with nothing to send:
// sending not wanted, or the company not set up for it. False means that a notice was due and did
// not go out, and GerarBoleto then counts the title as failed.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(qint64 SequencialTitulo, const QString &Caminho,
                                                         bool Enviar) {
    if (!Enviar) return true;
    // A light query settles the common case first, so companies that do not mail slips never reach
    // the larger one below.
    const QVariant envia = Base()->ExecuteScalar(
        QStringLiteral("SELECT p.enviar_email_boleto FROM vorna_fin.titulo_receber t "
                       "JOIN vorna_fin.parametros p ON p.codigo_empresa = t.codigo_empresa "
                       "WHERE t.sequencial_titulo_receber = $1 AND p.enviar_email_boleto = 1 LIMIT 1"),
        {SequencialTitulo});
    if (!envia.isValid()) return true;
    auto q = Consulta(QStringLiteral(
        "SELECT p.enviar_email_boleto, p.id_auto_texto, a.assunto, a.mensagem, pn.remetente_default, "
        "       c.id_entidade, c.razao_social, c.cgc AS cliente_cnpj, pn.id_processo_notificacao, t.codigo_empresa, "
        "       t.sequencial_titulo_receber, e.cnpj AS empresa_cnpj, e.razao_social AS empresa_razao_social, "
        "       e.endereco AS empresa_endereco, e.cep AS empresa_cep, e.uf AS empresa_uf, "
        "       e.cidade AS empresa_cidade, ns.numero_nota AS nota_saida, t.data_vencimento "
        "  FROM vorna_fin.titulo_receber t "
        "  JOIN vorna_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
        "  JOIN vorna_fin.parametros p ON p.codigo_empresa = t.codigo_empresa AND p.enviar_email_boleto = 1 "
        "  JOIN vorna_fis.empresa e ON e.codigo_empresa = t.codigo_empresa "
        "  LEFT JOIN vorna.auto_texto a ON a.id_auto_texto = p.id_auto_texto "
        "  LEFT JOIN vorna.processo_notificacao pn ON pn.id_processo_notificacao = a.id_processo_notificacao "
        "  LEFT JOIN vorna_mat.nota_saida ns ON ns.sequencial_nota_saida = t.sequencial_nota_saida "
        " WHERE t.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER LIMIT 1"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(SequencialTitulo);
    q->Open();
    // Mailing is on for the company but the joined data is incomplete. The message goes to the
    // manager's log, to the title screen as an exception, or to a dialog, in that order of
    // preference, and except for the exception the title still counts as done.
    if (q->IsEmpty()) {
        if (gerenciador) {
            gerenciador->exibirLog(QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados."));
        } else if (ImpressaoBoletoPelaTelaTituloReceber) {
            throw data::Exception(
                QStringLiteral("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados."));
        } else {
            ui::MessageDlg(QStringLiteral("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados."),
                           ui::mtWarning, {ui::mbOK});
        }
        return true;
    }
    auto campo = [&q](const char *nome) { return q->FieldByName(QLatin1String(nome)).AsString(); };
    const QString destinatarios = EmailsFinanceiroEntidade(q->FieldByName(QStringLiteral("ID_ENTIDADE")).AsLargeInt());
    const QString remetente = campo("REMETENTE_DEFAULT");
    if (destinatarios.trimmed().isEmpty() || remetente.trimmed().isEmpty()) {
        // Every title without a sender or recipients is told, and fails.
        if (gerenciador) {
            const QString nota = campo("NOTA_SAIDA");
            if (remetente.trimmed().isEmpty())
                gerenciador->exibirLog(QStringLiteral("É necessário informar o email do remetente(Processo "
                                                      "Notificação 1) para a NFe ") + nota);
            if (destinatarios.trimmed().isEmpty())
                gerenciador->exibirLog(QStringLiteral("É necessário informar o email do destinatário(Grupo "
                                                      "Financeiro dos emails da Entidade) para a NFe ") + nota);
        }
        // Both missing addresses are reported before leaving, so one attempt shows all that has to
        // be filled in. Without a manager the false result is the only sign.
        return false;
    }
    auto n = std::make_shared<TNotificacoes>();
    // Table and key tie the notice to its title.
    n->chave = SequencialTitulo;
    n->tabela = QStringLiteral("VORNA_FIN.TITULO_RECEBER");
    n->remetente = remetente;
    n->destinatario = destinatarios;
    n->assunto = campo("ASSUNTO");
    n->mensagem = campo("MENSAGEM");
    n->nome = campo("RAZAO_SOCIAL");
    n->codigoEmpresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    n->idProcesso = q->FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value();
    n->Entidade->idEntidade = q->FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    // These columns have the same names as their tags, so one list serves for both. The client's
    // name is added separately because its column and tag differ.
    for (const char *t : {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP", "EMPRESA_UF",
                          "EMPRESA_CIDADE"})
        n->Entidade->adicionarTag(QStringLiteral("<%1>").arg(QLatin1String(t)), campo(t));
    n->Entidade->adicionarTag(QStringLiteral("<CLIENTE_CNPJ>"), campo("CLIENTE_CNPJ"));
    n->Entidade->adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), campo("RAZAO_SOCIAL"));
    // These tags are registered with an empty value, as this notice works out no balances or
    // credit limits.
    for (const char *t : {"CLIENTE_LISTA_ATRASADOS", "CLIENTE_TOTAL_ATRASADOS", "CLIENTE_LISTA_VENCER",
                          "CLIENTE_TOTAL_VENCER", "CLIENTE_LISTA_ABERTOS", "CLIENTE_TOTAL_ABERTOS",
                          "CLIENTE_LIMITE_CREDITO", "CLIENTE_SALDO_LIMITE_CREDITO"})
        n->Entidade->adicionarTag(QStringLiteral("<%1>").arg(QLatin1String(t)), QString());
    const QDate vencimento = q->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
    n->Entidade->adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    n->Entidade->adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), campo("NOTA_SAIDA"));
    // Without a path the stored slip is written out for the attachment. When that gives nothing
    // either, the notice is still sent, but without a file or the attachment tag.
    const QString arquivo = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;
    if (!arquivo.isEmpty()) {
        auto anexo = std::make_shared<TAnexo>();
        anexo->nomeArquivo = QFileInfo(arquivo).fileName();
        anexo->caminhoArquivo = arquivo;
        anexo->tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(arquivo);
        n->ListaAnexos.Add(QFileInfo(arquivo).fileName(), anexo);
        n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QFileInfo(arquivo).fileName());
    }
    TListaNotificacoes lista;
    lista.Add(QString::number(SequencialTitulo), n);
    // The window has no parent, so this pointer alone owns it and removes it once the notice has
    // been handled.
    std::unique_ptr<TF_Notify> compositor(new TF_Notify(nullptr));
    return compositor->notificar(lista);
}

// ---------------------------------------------------------------- the outside slip component

void TF_eDocImpressaoBoleto::ImprimirBoletoCobreBemX(const QVariantMap &Mapa) {
    // Prints one title through the outside component. What can be refused beforehand, such as a
    // missing component or image folder, is checked before the slip number is assigned, so a
    // refusal there does not use one up. The slip is printed directly: no PDF is stored and no
    // certification is checked.
    const Linha r(Mapa);
    Seq_Titulo = r.I("SEQUENCIAL_TITULO_RECEBER");
    Codigo_Banco = r.I("CODIGO_BANCO");
    // Refused before it is numbered when the installation has no component.
    if (!FabricaCobreBemX())
        Erro(QStringLiteral("A conta %1-%2 do banco %3 imprime os boletos pelo componente CobreBemX, que não está "
                            "disponível nesta instalação.")
                 .arg(r.S("CONTA_CORRENTE_DEFAULT"), r.S("DIGITO_CONTA_CORRENTE_DEFAULT"))
                 .arg(Codigo_Banco));
    // The image folder is a setting of the title's company; the first parameters row counts.
    const QVariant caminho = Base()->ExecuteScalar(
        QStringLiteral("SELECT caminho_imagens_cobrebemx FROM vorna_fin.parametros WHERE codigo_empresa = $1 "
                       "ORDER BY id_parametro LIMIT 1"),
        {r.I("CODIGO_EMPRESA")});
    if (!caminho.isValid() || caminho.isNull() || caminho.toString().trimmed().isEmpty())
        Erro(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro!") +
             (ImpressaoBoletoPelaTelaTituloReceber ? QString() : QStringLiteral(" ")));
    NumeroBoletoTitulo = GerarNossoNumero(Seq_Titulo);
    // For bank 104 the component gets the number without its first character. Only this copy is
    // shortened; the title keeps the whole number.
    if (Codigo_Banco == 104) NumeroBoletoTitulo.remove(0, 1);

    auto agencia = Consulta(QString::fromUtf8(kAgenciaBoleto));
    agencia->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(Nulo(Mapa.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))));
    agencia->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).SetValue(Nulo(Mapa.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))));
    agencia->Open();
    // Needs a name of its own, because the Linha made from it holds only a reference.
    const QVariantMap ag = Registro(*agencia);
    const Linha a(ag);

    TContaCobreBemX conta;
    conta.CodigoAgencia = a.S("CODIGO_AGENCIA_DEFAULT");
    // The hyphen is added only when the branch has a digit: "1234" and "5" give "1234-5", and a
    // blank digit leaves "1234".
    if (!a.S("DIGITO_AGENCIA_DEFAULT").trimmed().isEmpty())
        conta.CodigoAgencia += QLatin1Char('-') + a.S("DIGITO_AGENCIA_DEFAULT");
    conta.NumeroContaCorrente = r.S("CONTA_CORRENTE_DEFAULT") + QLatin1Char('-') + r.S("DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.CodigoCedente = r.S("CODIGO_CEDENTE_FORMATADO").trimmed();
    conta.InicioNossoNumero = QStringLiteral("1");
    conta.FimNossoNumero = QStringLiteral("4");
    conta.ProximoNossoNumero = QStringLiteral("2");
    // The component's own mail goes through the local server; no user or
    // password is handed to it.
    conta.SMTPServidor = QStringLiteral("localhost");
    conta.SMTPPorta = 25;
    // Both addresses come from the environment of the process; an unset variable gives an empty
    // text.
    conta.URLImagensCodigoBarras = qEnvironmentVariable("ERP_COBREBEMX_URL_IMAGENS");
    conta.URLLogotipo = qEnvironmentVariable("ERP_COBREBEMX_URL_LOGOTIPO");
    conta.Assunto = QStringLiteral("Boleto de Cobrança");
    conta.EmailFromEndereco = r.S("EMAIL_FINANCEIRO");
    conta.EmailFromNome = r.S("NOME_EMPRESA");
    conta.FormaEnvio = 0;
    QString pasta = caminho.toString();
    // The folder must end in a slash, because the logo's file name is appended to it directly.
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    conta.CaminhoImagensCodigoBarras = pasta;
    conta.ArquivoLogotipo = pasta + QStringLiteral("BannerCBX.gif");
    conta.MargemSuperior = 3;
    const QVariant html = Base()->ExecuteScalar(
        QStringLiteral("SELECT html_boleto_cobrebemx FROM vorna_fin.banco WHERE codigo_banco = $1"), {Codigo_Banco});
    // A bank with its own HTML uses the customised receipt layout; the others get the component's
    // booklet layout.
    if (html.isValid() && !html.isNull() && !html.toString().isEmpty()) {
        conta.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        conta.HTMLReciboPersonalizado = html.toString();
    } else {
        conta.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }

    TDocumentoCobreBemX d;
    // A row without NUMERO_DOCUMENTO, as the list gives it, uses the title number.
    d.NumeroDocumento = NomeArquivoValido(r.S("NUMERO_DOCUMENTO").isEmpty() ? r.S("NUMERO_TITULO") : r.S("NUMERO_DOCUMENTO"));
    d.NomeSacado = r.S("NOME_CLIENTE");
    // The same column holds either document, and the client's type decides which field receives
    // it. The other one stays empty.
    if (r.S("TIPO_INSCRICAO") != QLatin1String("F")) d.CNPJSacado = r.S("CNPJ_CLIENTE");
    else d.CPFSacado = r.S("CNPJ_CLIENTE");
    d.EnderecoSacado = r.S("ENDERECO");
    d.BairroSacado = r.S("BAIRRO");
    d.CidadeSacado = r.S("CIDADE");
    d.EstadoSacado = r.S("UF");
    d.CepSacado = r.S("CEP");
    // One server date serves as both document and processing date, so the workstation's clock has
    // no influence.
    const QString hoje = gbDataServidor().toString(QStringLiteral("dd/MM/yyyy"));
    d.DataDocumento = hoje;
    if (!r.Nulo("DATA_VENCIMENTO")) d.DataVencimento = r.D("DATA_VENCIMENTO").toString(QStringLiteral("dd/MM/yyyy"));
    d.DataProcessamento = hoje;
    d.ValorDocumento = r.C("VALOR");
    // METODO_C means that the stored interest is a percentage, as in MontarBoleto. Here the
    // component receives it as such and nothing is converted to an amount.
    if (Calculo_Mora == QLatin1String("METODO_C")) d.PercentualJurosDiaAtraso = r.C("MORA_DIARIA");
    else d.ValorJurosDiaAtraso = r.C("MORA_DIARIA");
    // The fine depends on another setting, where METODO_A marks the percentage.
    if (Calculo_Multa == QLatin1String("METODO_A")) d.PercentualMultaAtraso = r.C("MULTA");
    else d.valorMultaAtraso = r.C("MULTA");

    // The remark of the title's own correspondent or bank.
    const QString correspondente = r.S("BANCO_CORRESPONDENTE").trimmed();
    auto observacao = Consulta(QString::fromUtf8(kObservacaoBanco));
    observacao->ParamByName(QStringLiteral("BANCO")).SetValue(correspondente.isEmpty() ? Codigo_Banco : correspondente.toLongLong());
    observacao->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(Nulo(Mapa.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))));
    observacao->Open();
    bool abatimento = false, protesto = false;
    // No remark leaves the instructions empty and both flags false. The option passed to the tags
    // is fixed at 0, so the standard abatement sentence can appear.
    if (!observacao->IsEmpty() && !observacao->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).IsNull())
        d.InstrucoesCaixa = AplicarTags(observacao->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString(), Mapa,
                                        DadosTag(Seq_Titulo),
                                        observacao->FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).AsInteger(),
                                        0, abatimento, protesto);
    ObservacaoValorAbatimento = abatimento ? 1 : 0;
    ObservacaoDiasProtesto = protesto ? 1 : 0;
    const QVariant descontoAbatimento = Base()->ExecuteScalar(
        QStringLiteral("SELECT desconto_abatimento_boleto FROM vorna_ven.parametros WHERE codigo_empresa = $1"),
        {r.I("CODIGO_EMPRESA")});
    // The amount is passed only when the company shows it on slips and the remark has not already
    // stated it, the same rule as in MontarBoleto.
    d.ValorDesconto = descontoAbatimento.toLongLong() == 1 && ObservacaoValorAbatimento == 0 ? r.C("DESCONTO_ABATIMENTO")
                                                                                             : data::Currency();
    d.EmailSacadoNome = d.NomeSacado;

    // The first call fetches the registered factory, tested at the top of this method, and the
    // second creates the component.
    auto componente = FabricaCobreBemX()();
    // A number no longer than the component's mask lacks its check digit, so the component is
    // asked to work it out. With a mask of 10, ten digits ask for it and eleven do not.
    d.NossoNumero = NumeroBoletoTitulo;
    if (!d.NossoNumero.isEmpty() && d.NossoNumero.size() < componente->MascaraNossoNumero() + 1)
        d.CalculaDacNossoNumero = true;
    // The conversion sets numero, so it has to stand before the test of numero in the condition;
    // || evaluates from left to right. Blank text, text that is no number and zero are all refused
    // before anything is printed.
    bool numero = false;
    if (d.NossoNumero.trimmed().isEmpty() || d.NossoNumero.toLongLong(&numero) == 0 || !numero)
        Erro(QStringLiteral("Nosso Número em branco ou Inválido (") + d.NossoNumero + QStringLiteral(")"));
    // The component takes a list of documents; this path gives it exactly one per call.
    componente->ImprimeBoletosSemPreview(conta, {d});
}
