/*
 * Carries one payment batch from its item rows to a finished remittance file. Executa is the path:
 * it reads the items, has the bank check them, stops if the log holds rejections of this run, and
 * otherwise names, writes and validates the file under a temporary name before the batch is marked
 * sent and the file renamed. Rejections travel through the log and the validator's findings
 * through ErroRemessa, not through return values. The counts and totals the validator compares sit
 * in globals and in the dialog, so two runs must not overlap. One transaction spans the naming,
 * the writing and the sent mark.
 */
#include "bankfiles/remittance/ExecucaoRemessa.h"
#include "platform/os/ErroSistema.h"

#include "bankfiles/remittance/ChaveItemRemessa.h"
#include "bankfiles/remittance/ConfereCodigoBarras.h"
#include "bankfiles/remittance/ValidaArquivoRemessa.h"
#include "frame/U_Rotinas_Banco.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <memory>

namespace remessa {

// These three outlive a run. Executa clears ErroRemessa, Grava clears QtdeDetalhes, and
// ArquivoRemessa moves from the final path to the temporary one and back as the run goes on.
int ErroRemessa = 0;
double QtdeDetalhes = 0;
QString ArquivoRemessa;

QVariant CamposDataSet::Valor(const QString &nome) const {
    return ds_.FieldByName(nome).Value();
}

data::Currency CamposDataSet::Quantia(const QString &nome) const {
    return ds_.FieldByName(nome).AsCurrency();
}

// Remembers where a column was found so that repeated reads skip the search by name. The
// remembered pointer is first compared with the field the dataset now holds at that position and
// followed only when they match, so a query reopened with other fields falls through to a new
// lookup.
const data::TField &CamposDataSet::Campo(const char *nome) const {
    Achado &a = achados_[nome];
    if (a.campo && a.posicao < ds_.FieldCount() && ds_.Fields(a.posicao) == a.campo &&
        a.nome == nome)
        return *a.campo;
    const data::TField &f = ds_.FieldByName(QString::fromLatin1(nome));
    a.nome = nome;
    a.campo = &f;
    a.posicao = f.Index();
    return f;
}

QVariant CamposDataSet::Valor(const char *nome) const {
    return Campo(nome).Value();
}

data::Currency CamposDataSet::Quantia(const char *nome) const {
    return Campo(nome).AsCurrency();
}

namespace {

// Throws when the database is not registered, which is why Desiste, running while another error is
// on its way, does its own lookup instead.
data::TDatabase *BaseDados() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::Exception(QStringLiteral("Banco de dados \"Data_Base\" não encontrado!"));
    return db;
}

// Key of an item in both itensPagamento_ and itensGravados_. VerificaCompleto compares the two
// sets, so the checks and the writing must build the key the same way, here.
QString Chave(const Campos &item) {
    return ReferenciaItem(item.Aparado("TIPO"),
                          item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"));
}

// The folder stays as configured (a case-sensitive file system); only the
// file's own name is written in upper case.
QString CaminhoGravado(const QString &caminho) {
    // With no separator both searches give -1, so the folder part is empty and the whole text is
    // upper-cased. "/dados/Rem/pg050307.rem" becomes "/dados/Rem/PG050307.REM".
    const int barra =
        int(std::max(caminho.lastIndexOf(QLatin1Char('/')), caminho.lastIndexOf(QLatin1Char('\\'))));
    return caminho.left(barra + 1) + caminho.mid(barra + 1).toUpper();
}

// Borrows the QFile that Grava owns and must not outlive it. A write that takes fewer bytes than
// given counts as a failure, so a full disk ends the run instead of leaving a cut record.
class GravadorArquivo : public GravadorRemessa {
public:
    explicit GravadorArquivo(QFile &f) : f_(f) {}
    void Grava(const QString &registro) override {
        const QByteArray bytes = CodificaWindows1252(registro) + "\r\n";
        if (f_.write(bytes) != bytes.size())
            throw data::Exception(QStringLiteral("Falha na gravação: %1").arg(os::TextoErroArquivo(f_)));
    }

private:
    QFile &f_;
};

// Ends the messages of failures that happen before the batch is marked; it begins with a line
// break of its own.
const QString kNaoGerado =
    QStringLiteral("\rO arquivo não foi gerado e o pagamento não foi marcado como enviado.");

} // namespace

GeradorRemessa::GeradorRemessa(TF_Enviar_Pagamento_Banco &FormEnvio, TF_Enviar_Pagamento_Banco_Senha &Dialogo)
    : FormEnvio(FormEnvio), Dialogo(Dialogo) {}

GeradorRemessa::~GeradorRemessa() = default;

QDate GeradorRemessa::DataPagamento() const {
    return CamposDataSet(FormEnvio.Q_Pagamento).Data("DATA_PAGAMENTO");
}

// The VALOR_TOTAL of the first item row, as Executa read it, and 0 when there are no items. It is
// valid only after the items were opened; a bank whose total is found another way overrides it.
double GeradorRemessa::TotalAPagar() const {
    return valorTotalPrimeiroItem_;
}

// Any reopening drops the rows that were checked, so the flag falls first and only Executa raises
// it again after its own call. The text is set before the parameters, since the extra lines may
// bring parameters of their own.
void GeradorRemessa::AbreItens(const QStringList &linhasExtras, const QVariantMap &parametros) {
    itensVerificados_ = false;
    data::TQuery &q = FormEnvio.Q_Arquivo;
    q.Close();
    q.SQL().clear();
    QStringList linhas{FormEnvio.SQLArquivo};
    linhas << linhasExtras;
    q.SetSQLText(linhas.join(QLatin1Char('\n')));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        .SetValue(FormEnvio.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).Value());
    q.ParamByName(QStringLiteral("DATA_PAGAMENTO")).SetAsDate(DataPagamento());
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
}

// After a bank has reopened the query on another text the flag stays down, so every further call
// here reads the base text again.
void GeradorRemessa::PrimeiroItem() {
    data::TQuery &q = FormEnvio.Q_Arquivo;
    if (!itensVerificados_ || !q.Active()) AbreItens();
    q.First();
}

// Only writes to the log and returns: the item's remaining checks still run and one item can
// gather several rows. Executa stops the run later, by counting the rows logged under execucao_.
void GeradorRemessa::Rejeita(const Campos &item, const QString &mensagem) {
    GravaLogRemessa(execucao_, mensagem, ChaveTitulo(item.Numero("SEQUENCIAL_TITULO_PAGAR")),
                    CodigoFornecedor(item.Numero("CODIGO_FORNECEDOR")));
}

void GeradorRemessa::RejeitaCodigoBarras(const Campos &item) {
    Rejeita(item, MsgCodigoBarras);
}

// Applies the slip rule, with the general digit at position 5; a collection code has its digit at
// position 4 and belongs to ArrecadacaoConfere.
void GeradorRemessa::CodigoBarrasLido(const Campos &item, const QString &codigo) {
    if (!BoletoConfere(codigo)) RejeitaCodigoBarras(item);
}

void GeradorRemessa::VerificaTituloLiquidado(const Campos &item) {
    // The item row carries the title's write-off date (read with the items,
    // so the check costs no statement of its own).
    if (item.Aparado("TIPO") == QLatin1String("D") &&
        item.Data("DATA_BAIXA_TITULO").isValid())
        Rejeita(item, QStringLiteral("Título já está liquidado!"));
}

// Runs only for items of TIPO "D" and with the setting switched on. Any TIPO_PESSOA other than
// "F", an empty one included, is checked as a CNPJ.
void GeradorRemessa::VerificaCnpjCpf(const Campos &item) {
    if (!validaCnpjCpf_ || item.Aparado("TIPO") != QLatin1String("D")) return;
    const QString numero = item.Texto("CGC_FORNECEDOR");
    if (item.Aparado("TIPO_PESSOA").toUpper() != QLatin1String("F")) {
        Dialogo.CheckCGC1->SetCGC(numero);
        if (!Dialogo.CheckCGC1->Valid())
            Rejeita(item, QStringLiteral("CNPJ ") + numero + QStringLiteral(" está inválido!"));
    } else {
        Dialogo.CheckCPF1->SetCPF(numero);
        if (!Dialogo.CheckCPF1->Valid())
            Rejeita(item, QStringLiteral("CPF ") + numero + QStringLiteral(" está inválido!"));
    }
}

void GeradorRemessa::VerificaDocumentoNumerico(const Campos &item) {
    const QString documento = item.Aparado("CNPJ_FAVORECIDO");
    // Stops at the first letter so that a document such as "A1B2" gives one row, not two.
    // Punctuation is not a letter and passes.
    for (QChar c : documento)
        if (c.isLetter()) {
            Rejeita(item, QStringLiteral("O CNPJ ") + documento + QStringLiteral(" do favorecido ") +
                              item.Aparado("RAZAO_SOCIAL_FAVORECIDO") +
                              QStringLiteral(" tem letras e não cabe nos campos numéricos do arquivo deste banco!"));
            return;
        }
}

void GeradorRemessa::VerificaTamanho(const Campos &item, const QString &coluna, int tamanho) {
    // Measures Texto, not the trimmed Aparado. With a limit of 15, a text of 15 characters passes
    // and one of 16 is rejected.
    const qsizetype n = item.Texto(coluna).size();
    if (n > tamanho)
        Rejeita(item, QStringLiteral("O campo %1 tem %2 caracteres, mais que os %3 que o arquivo do banco aceita!")
                          .arg(coluna)
                          .arg(n)
                          .arg(tamanho));
}

void GeradorRemessa::VerificaModalidadePreenchida(const Campos &item, const QString &mensagem) {
    if (item.Vazio("MODALIDADE_PAGAMENTO")) Rejeita(item, mensagem);
}

// The three checks are independent, so an item can be logged for each of them in one run.
void GeradorRemessa::VerificaComuns(const Campos &item) {
    VerificaTituloLiquidado(item);
    VerificaCnpjCpf(item);
    VerificaModalidadePreenchida(item, QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
}

// Must be called for every item whose records went out; an item left out here makes
// VerificaCompleto refuse the whole file.
void GeradorRemessa::ItemGravado(const Campos &item) {
    itensGravados_.insert(Chave(item));
}

// Rejections and a missing folder abort before the transaction starts, so they have nothing to
// undo. From the transaction on, every way out passes through Conclui or Desiste.
void GeradorRemessa::Executa() {
    const CamposDataSet pagamento(FormEnvio.Q_Pagamento);
    // Taken before Prepara and the checks, because the rejections are logged and later counted
    // under this run's identity.
    execucao_ = NovaExecucaoRemessa(pagamento.Numero("SEQUENCIAL_PAGAMENTO"));
    Prepara();
    // A missing or null setting leaves the check off, and so does text that is not a number, which
    // converts to 0. "1" and " 1.0 " switch it on.
    const QVariant valida = LeConfiguracao(QStringLiteral("validar_cnpj_cpf"));
    validaCnpjCpf_ = valida.isValid() && !valida.isNull() && valida.toString().trimmed().toDouble() == 1;

    // 1-2. Items and their checks; the file is written from these rows.
    AbreItens();
    // Set after AbreItens, which clears it.
    itensVerificados_ = true;
    ErroRemessa = 0;
    data::TQuery &q = FormEnvio.Q_Arquivo;
    // A view over the query, not a copy: it follows the cursor, so the same object serves every
    // row of the loop.
    const CamposDataSet item(q);
    itensPagamento_.clear();
    itensGravados_.clear();
    q.First();
    // Read before the loop moves on; the amount goes from cents to units, 12345 to 123.45.
    valorTotalPrimeiroItem_ = q.Eof() ? 0 : double(item.Centavos("VALOR_TOTAL")) / 100.0;
    for (; !q.Eof(); q.Next()) {
        VerificaItem(item);
        // A set, so an item that comes in several rows counts once.
        itensPagamento_.insert(Chave(item));
    }

    // 3. Rejections of this run.
    if (QuantidadeRejeicoes(execucao_) > 0) {
        ErroRemessa = 1;
        auto relatorio = std::make_unique<TF_Relatorio_Log_Remessa_Pagfor>(&FormEnvio, execucao_);
        F_Relatorio_Log_Remessa_Pagfor = relatorio.get();
        try {
            relatorio->QRLabel2->Caption =
                QStringLiteral("Empresa: ") + pagamento.Texto("RAZAO_SOCIAL_EMPRESA");
            relatorio->QRLabel3->Caption =
                QStringLiteral("Data Pagamento: ") + pagamento.Texto("DATA_PAGAMENTO");
            relatorio->QRLabel11->Caption = QStringLiteral("Número Pagamento: ") +
                                            pagamento.Texto("SEQUENCIAL_PAGAMENTO");
            relatorio->Q_Relatorio.Close();
            relatorio->Q_Relatorio.Open();
            VisualizadorRelatorioLog()(*relatorio);
        } catch (...) {
            // The generation ends as a rejection does, also when the preview fails.
        }
        relatorio.reset();
        ui::MessageDlg(QStringLiteral("Envio do arquivo cancelado !"), ui::mtInformation, {ui::mbOK});
        data::Abort();
    }

    // 4. Nothing to send.
    if (itensPagamento_.isEmpty()) return;

    // 5. Folder.
    const CamposDataSet parametro(FormEnvio.Q_Parametro);
    // Tested before the transaction and before any file is touched, as both the final and the
    // temporary path start from this setting.
    if (!FormEnvio.Q_Parametro.Active() || FormEnvio.Q_Parametro.IsEmpty() ||
        parametro.Vazio("DIRETORIO_ARQUIVO_REMESSA")) {
        ui::MessageDlg(QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"),
                       ui::mtError, {ui::mbOK});
        data::Abort();
    }

    data::TDatabase *db = BaseDados();
    // Only a transaction opened here is committed or rolled back here. If the caller already has
    // one open, the updates join it and the outcome is the caller's.
    transacaoPropria_ = !db->InTransaction();
    if (transacaoPropria_) db->StartTransaction();
    try {
        // The leftover check comes first: Grava would refuse the existing file anyway, but with a
        // message that does not tell the user what it means. The name comes before the writing
        // because its lock must already be held.
        VerificaTemporarioAnterior();
        NomeiaArquivo();
        Grava();
        // 7. Validation of the file as written, still under its temporary name.
        ValidaArquivoRemessa(Dialogo, FormEnvio);
        // Until here the global pointed at the temporary file, which is what the validator reads.
        ArquivoRemessa = caminho_;
        if (ErroRemessa == 0) {
            // Marked sent and committed before the file takes its name: a run
            // stopped in between leaves the temporary file, which the next
            // run of the batch reports, and never a file the bank may pick up
            // for a batch still waiting to be sent.
            Conclui();
            ColocaNoLugar(true);
            // The path as the setting and the user gave it, not upper-cased.
            ui::MessageDlg(QStringLiteral("Arquivo ") + caminhoInformado_ + FimMensagemGerado(),
                           ui::mtInformation, {ui::mbOK});
        } else {
            // Rolls back first, which frees the batches locked by NomeiaArquivo before the file is
            // renamed.
            Desiste();
            // Kept under its name for the user to look at; the batch stays unsent.
            ColocaNoLugar(false);
        }
    } catch (...) {
        Desiste();
        // The file is deleted only if this run created it and the batch is not marked sent.
        // temporario_ is empty when an earlier run's file stopped this one or when the file could
        // not be created, so a file of another run stays; after Conclui the file is the one copy
        // of a sent batch and stays too.
        if (!temporario_.isEmpty() && !concluido_) QFile::remove(temporario_);
        throw;
    }
}

QString GeradorRemessa::CaminhoTemporario() const {
    // One name per batch, in the folder of the setting, so the next run of the
    // batch finds what a stopped run left.
    const QString pasta =
        CamposDataSet(FormEnvio.Q_Parametro).Texto("DIRETORIO_ARQUIVO_REMESSA");
    const QString sequencial = CamposDataSet(FormEnvio.Q_Pagamento).Texto("SEQUENCIAL_PAGAMENTO");
    // The X gives CaminhoGravado a file name to work on and is cut off again. A setting without a
    // final separator then acts as a name prefix in both paths: "/dados/Rem" gives "/dados/REM"
    // here, just as it does for the final name.
    const QString base = CaminhoGravado(pasta + QStringLiteral("X"));
    return base.left(base.size() - 1) + QStringLiteral("REMESSA_PAGAMENTO_") + sequencial +
           QStringLiteral(".TMP");
}

// The batch stays blocked until the user deletes the file, because nothing here can tell whether
// its content already reached the bank.
void GeradorRemessa::VerificaTemporarioAnterior() {
    const QString t = CaminhoTemporario();
    if (!QFileInfo::exists(t)) return;
    ui::MessageDlg(QStringLiteral("Foi encontrado o arquivo temporário ") + t +
                       QStringLiteral(", deixado por uma geração deste pagamento que não terminou.\r"
                                      "Confira com o banco se o pagamento já foi recebido e apague esse "
                                      "arquivo antes de gerar a remessa novamente.") +
                       kNaoGerado,
                   ui::mtWarning, {ui::mbOK});
    data::Abort();
}

// temporario_ is emptied before anything else, so the abort below cannot lead Executa to delete
// the file. QFile::rename does not overwrite: an existing target makes it fail. An unsent file
// that cannot be renamed is removed, or it would block the batch's next run.
void GeradorRemessa::ColocaNoLugar(bool enviado) {
    const QString t = temporario_;
    temporario_.clear();
    if (QFile::rename(t, caminho_)) return;
    if (!enviado) {
        QFile::remove(t);
        return;
    }
    // The batch is already marked sent: the whole file stays under the
    // temporary name for the user to move.
    ui::MessageDlg(QStringLiteral("O pagamento foi marcado como enviado, mas o arquivo não pôde receber o nome ") +
                       caminho_ + QStringLiteral(".\rO arquivo completo está em ") + t +
                       QStringLiteral(": renomeie-o antes de enviá-lo ao banco."),
                   ui::mtError, {ui::mbOK});
    data::Abort();
}

void GeradorRemessa::NomeiaArquivo() {
    const QDate dataPagamento = DataPagamento();
    // Two workstations naming files of the same payment date take the counter
    // one after the other: the batches of that date stay locked until this
    // run has recorded its file name or given up.
    data::TQuery trava;
    // FOR UPDATE holds the rows until the transaction ends, so this must run inside the one
    // Executa made sure of. The rows themselves are not used, and closing the query does not
    // release them.
    trava.SetSQLText(QStringLiteral("SELECT SEQUENCIAL_PAGAMENTO FROM VORNA_FIN.PAGAMENTO_ELETRONICO\n"
                                    " WHERE DATA_PAGAMENTO = CAST(:data AS DATE)\n"
                                    " ORDER BY SEQUENCIAL_PAGAMENTO FOR UPDATE"));
    trava.ParamByName(QStringLiteral("data")).SetAsDate(dataPagamento);
    trava.Open();
    trava.Close();

    // Read only after the lock; read earlier, two workstations could get the same number.
    data::TQuery &r = FormEnvio.Q_Remessa;
    r.Close();
    r.ParamByName(QStringLiteral("data")).SetAsDate(dataPagamento);
    r.Open();
    const int remessa = CamposDataSet(r).Inteiro(QStringLiteral("remessa"));
    // Today's day and month with the counter of the payment date: number 7 generated on 5 March
    // gives PG050307. Batches of different payment dates generated on one day can therefore meet
    // on a name, which the loop below catches.
    nomeArquivoPuro_ = QStringLiteral("PG") + Hoje().toString(QStringLiteral("ddMM")) +
                       CompletaZeros(QString::number(remessa), 2);
    const QString pasta =
        CamposDataSet(FormEnvio.Q_Parametro).Texto("DIRETORIO_ARQUIVO_REMESSA");
    QString caminho = pasta + nomeArquivoPuro_ + Extensao();
    // Tests the upper-cased name, since that is the one the file will have on disk.
    while (QFileInfo::exists(CaminhoGravado(caminho))) {
        ui::MessageDlg(QStringLiteral("O arquivo ") + caminho +
                           QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"),
                       ui::mtWarning, {ui::mbOK});
        Dialogo.OpenDialog1->FileName = caminho;
        if (!Dialogo.OpenDialog1->Execute()) data::Abort();
        caminho = Dialogo.OpenDialog1->FileName;
        // The user's choice also replaces the name recorded in the batch, without folder and last
        // extension: "PG050307B.REM" is stored as "PG050307B".
        nomeArquivoPuro_ = QFileInfo(caminho).completeBaseName();
        if (!PerguntaNovamenteArquivoExistente()) break;
    }
    caminhoInformado_ = caminho;
    caminho_ = CaminhoGravado(caminho);
    ArquivoRemessa = caminho_;
}

// Ends normally only with a complete file flushed to disk and closed; otherwise it throws, and
// Executa removes the file.
void GeradorRemessa::Grava() {
    // Written under a temporary name in the same folder; the bank never sees
    // half a file.
    temporario_ = CaminhoTemporario();
    QFile f(temporario_);
    // NewOnly makes the open fail if the file has appeared since the check, so it is not
    // truncated.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString erro = os::TextoErroArquivo(f);
        // Forgets the path, because a file of that name was not created by this run and must not
        // be deleted by Executa.
        temporario_.clear();
        throw data::Exception(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(caminho_, erro));
    }
    ArquivoRemessa = temporario_;
    // The totals are cleared for each file; left from an earlier run they would make the validator
    // compare the wrong figures.
    QtdeDetalhes = 0;
    Dialogo.QtdeRegistrosArquivo = 0;
    Dialogo.QtdeRegistrosControle = 0;
    Dialogo.ValorTotalGerado = 0;
    Dialogo.ValorTotalPagar = TotalAPagar();
    GravadorArquivo gravador(f);
    QString falha;
    try {
        GravaArquivo(gravador);
    } catch (const data::EAbort &) {
        // An abort goes on as it is, with no further message; other errors are kept as text so
        // that the file is closed before they are shown.
        throw;
    } catch (const data::Exception &e) {
        falha = e.Message();
    } catch (const std::exception &e) {
        falha = QString::fromLocal8Bit(e.what());
    }
    if (falha.isEmpty() && !VerificaCompleto()) {
        ErroRemessa = 1;
        data::Abort();
    }
    // flush hands Qt's buffer to the system and fsync waits for the disk, in that order. Without
    // both, a power cut could leave a batch marked sent with an incomplete file. Each step runs
    // only while there is no failure, so the first cause is the one reported.
    if (falha.isEmpty() && !f.flush()) falha = os::TextoErroArquivo(f);
    if (falha.isEmpty() && ::fsync(f.handle()) != 0) falha = os::TextoErroSistema(errno);
    f.close();
    if (falha.isEmpty() && f.error() != QFileDevice::NoError) falha = os::TextoErroArquivo(f);
    if (!falha.isEmpty()) {
        ErroRemessa = 1;
        ui::MessageDlg(QStringLiteral("Falha ao gravar o arquivo ") + caminho_ + QStringLiteral(":\r") + falha +
                           kNaoGerado,
                       ui::mtError, {ui::mbOK});
        data::Abort();
    }
}

// Catches items that passed the checks but that the bank's writer skipped. With A, B and C checked
// and A and C written, the message names B.
bool GeradorRemessa::VerificaCompleto() {
    QStringList faltando;
    for (const QString &k : itensPagamento_)
        if (!itensGravados_.contains(k)) faltando << k;
    if (faltando.isEmpty()) return true;
    // A QSet has no fixed order; sorting gives the same list on every run.
    faltando.sort();
    ui::MessageDlg(QStringLiteral("Os itens abaixo não foram gravados no arquivo:\r") +
                       faltando.join(QStringLiteral(", ")) + kNaoGerado,
                   ui::mtError, {ui::mbOK});
    return false;
}

// The counter, the file name and the status change in one transaction, so a failure between them
// leaves none of them once rolled back. An empty counter becomes 1.
void GeradorRemessa::Conclui() {
    const CamposDataSet pagamento(FormEnvio.Q_Pagamento);
    data::TQuery q;
    // The paying account's remittance counter only.
    q.SetSQLText(
        QStringLiteral("UPDATE VORNA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO\n"
                       "   SET SEQUENCIAL_PAGA_ELETRONICO = COALESCE(SEQUENCIAL_PAGA_ELETRONICO, 0) + 1\n"
                       " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL"))
        .SetValue(pagamento.Valor("SEQUENCIAL_CONTA_CORRENTE"));
    q.ExecSQL();
    q.SetSQLText(
        QStringLiteral("UPDATE VORNA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = :nome_arquivo_puro\n"
                       " WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"));
    q.ParamByName(QStringLiteral("nome_arquivo_puro")).SetAsString(nomeArquivoPuro_);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        .SetValue(pagamento.Valor("SEQUENCIAL_PAGAMENTO"));
    q.ExecSQL();
    q.SetSQLText(QStringLiteral("UPDATE VORNA_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E'\n"
                                " WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        .SetValue(pagamento.Valor("SEQUENCIAL_PAGAMENTO"));
    q.ExecSQL();
    if (transacaoPropria_) {
        BaseDados()->Commit();
        transacaoPropria_ = false;
    }
    // Set last: if the commit throws, this stays false and Executa rolls back and removes the
    // file.
    concluido_ = true;
}

// Does nothing when the transaction belongs to the caller. The flag falls first, so a second call
// after an error in the rejected branch is harmless, and a failing rollback is swallowed to let
// the first error through.
void GeradorRemessa::Desiste() {
    if (!transacaoPropria_) return;
    transacaoPropria_ = false;
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (db && db->InTransaction()) {
        try {
            db->Rollback();
        } catch (...) {
        }
    }
}

// Shows every finding and marks the run as failed, without throwing; Executa decides from
// ErroRemessa. The counts must come from the file that ArquivoRemessa names at this moment.
void ValidaArquivoRemessa(TF_Enviar_Pagamento_Banco_Senha &Dialogo, TF_Enviar_Pagamento_Banco &FormEnvio) {
    CamposDataSet pagamento(FormEnvio.Q_Pagamento);
    DadosValidacao d;
    d.codigoBanco = pagamento.Inteiro("CODIGO_BANCO");
    d.leiaute = pagamento.Texto("LEIAUTE_PAGFOR");
    d.valorTotalGerado = Dialogo.ValorTotalGerado;
    d.valorTotalPagar = Dialogo.ValorTotalPagar;
    d.qtdeRegistrosControle = Dialogo.QtdeRegistrosControle;
    d.qtdeRegistrosArquivo = Dialogo.QtdeRegistrosArquivo;
    d.qtdeDetalhes = QtdeDetalhes;
    for (const QString &m : ValidaArquivo(ArquivoRemessa, d)) {
        ErroRemessa = 1;
        ui::MessageDlg(m, ui::mtInformation, {ui::mbOK});
    }
}

// The abort handler stands ahead of the wider ones so that a cancelled run shows no error.
void ExecutaNaExportacao(const std::function<void()> &corpo) {
    QString erro;
    try {
        corpo();
        return;
    } catch (const data::EAbort &) {
        return;
    } catch (const data::Exception &e) {
        erro = e.Message();
    } catch (const std::exception &e) {
        erro = QString::fromLocal8Bit(e.what());
    } catch (...) {
        erro = QStringLiteral("Erro inesperado na geração do arquivo de remessa.");
    }
    // Showing the message can itself throw, and that must not leave this function either.
    try {
        ui::MessageDlg(erro, ui::mtError, {ui::mbOK});
    } catch (...) {
    }
}

} // namespace remessa
