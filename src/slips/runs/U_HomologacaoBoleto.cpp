/*
 * Detects changes in the settings a bank slip is printed with, by comparing them with a key stored
 * for the bank account and the kind of charge. The settings are joined into one text of 58 values;
 * while the account is in certification each check stores that text encrypted, and once it is
 * certified each check compares against it and writes a row per changed value. Those rows belong
 * to the database session, so the query for divergences must follow the check in the same session,
 * with the same account, kind and title. The position of a value in the text is its only identity,
 * so the table of labels and the code that joins the values must keep the same order. Showing the
 * divergences is left to a handler that other code registers.
 */
#include "slips/runs/U_HomologacaoBoleto.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "platform/data/Data.h"
#include "platform/ui/Forms.h"

#include <utility>

namespace {

// The 58 values of the key: a column of the row, or one of the texts the
// slip screen read, and the label a change is recorded under.
struct Posicao {
    const char *coluna; // null: the position's value comes from outside the row
    const char *rotulo;
};

// The index here is the position in the key, and the comparison takes its label from it.
// MontarChaveHomologacaoBoleto reads the column names of positions 0 to 40 from this table but
// spells out the later ones itself, so a change after position 40 must be made in both places.
// Moving an entry also changes what the keys already stored are compared with.
const Posicao kPosicoes[] = {
    {"NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {"IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {"COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {"VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {"NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {"TAXA_ADICIONAL", "Taxa Adicional"},
    {"PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {"LOCAL_PAGAMENTO", "Local Pagamento"},
    {"CARTEIRA", "Carteira"},
    {"CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {"ESPECIE_BOLETO", "Espécie Boleto"},
    {"NOME_CEDENTE", "Nome Cedente"},
    {"IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {"ENDERECO_CEDENTE", "Endereço Cedente"},
    {"IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {"USO_BANCO_COBRANCA", "Uso Banco"},
    {"IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {"NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {"ACEITE_COBRANCA", "Aceite"},
    {"CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {"CODIGO_CEDENTE", "Código Cedente"},
    {"DIGITO_CEDENTE", "Dígito Cedente"},
    {"CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {"IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {"SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {"CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {"TIPO_CONTA", "Tipo Conta"},
    {"MULTA", "Multa"},
    {"TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {"COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {"TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {"CIP", "CIP"},
    {"BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {"DIAS_PROTESTO", "Dias Protesto"},
    {"CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {"LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {"OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {"CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {"DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {"NOME_BENEFICIARIO", "Nome Beneficiário"},
    {nullptr, "Imprime Comprovante Entrega"},
    {nullptr, "Observação"},
    {nullptr, "Posto Agência"},
    {"SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {"BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {nullptr, "Agencia Default"},
    {nullptr, "Dígito Agência Default"},
    {nullptr, "Agência Correspondente"},
    {nullptr, "Dígito Agência Correspondente"},
    {nullptr, "Conta Correspondente"},
    {nullptr, "Dígito Conta Correspondente"},
    {nullptr, "Desconto Abatimento Boleto"},
    {"NOSSO_NUMERO_INI", "Início Faixa"},
    {"NOSSO_NUMERO_FIM", "Fim Faixa"},
    {"PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {"QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {"FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};
// This catches an entry added or lost, but not two entries swapped. The number 58 also bounds the
// comparison loop.
static_assert(std::size(kPosicoes) == 58);

// An absent column, a null and an empty text all become the same empty value, so a change from one
// to another is not a divergence.
QString Texto(const QVariant &v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

// Throws instead of returning null, so the callers use the result without a test.
data::TDatabase *Base() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::EDatabaseError(QStringLiteral("Banco de dados \"Data_Base\" não encontrado"));
    return db;
}

// The handler is created at the first call, so it can be registered even while other static
// objects are being initialised. It starts empty.
TRelatorioDivergencia &Relatorio() {
    static TRelatorioDivergencia r;
    return r;
}

} // namespace

// Joins the 58 values in the order of kPosicoes: 41 columns, five single values, six of the
// branch, the discount and five last columns. DadosAgencia must therefore hold exactly five "|",
// and no other value may contain one, because nothing is escaped: an Observacao of "A|B" would
// give 59 values.
QString MontarChaveHomologacaoBoleto(const QVariantMap &Boleto, const QVariant &ImprimeComprovanteEntrega,
                                     const QVariant &DescontoAbatimentoBoleto, const QString &Observacao,
                                     const QString &PostoAgencia, const QString &DadosAgencia) {
    QStringList valores;
    // Position 41 is the first without a column name, so the loop must end before it.
    for (int i = 0; i < 41; ++i) valores << Texto(Boleto.value(QLatin1String(kPosicoes[i].coluna)));
    valores << Texto(ImprimeComprovanteEntrega) << Observacao << PostoAgencia
            << Texto(Boleto.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")))
            << Texto(Boleto.value(QStringLiteral("BANCO_CORRESPONDENTE")))
            // the branch data was joined by "|" already: six values
            << DadosAgencia << Texto(DescontoAbatimentoBoleto);
    for (const char *c : {"NOSSO_NUMERO_INI", "NOSSO_NUMERO_FIM", "PREFIXO_BOLETO", "QUANTIDADE_RESTA_MSG",
                          "FLAG_MENSAGEM"})
        valores << Texto(Boleto.value(QLatin1String(c)));
    // Empty values keep their place, as in "a||b"; leaving them out would shift every later
    // position.
    return valores.join(QLatin1Char('|'));
}

// Ends in one of three ways: no certification record, and nothing is checked; a certified record,
// and the differences are written as rows; a record still in certification, and its key is
// replaced. It returns no result, so the caller asks ExisteDivergenciaHomologacaoBoleto
// afterwards.
void ValidarHomologacaoBoleto(const QVariantMap &Boleto, const QVariant &ImprimeComprovanteEntrega,
                              const QVariant &DescontoAbatimentoBoleto, const QString &Observacao,
                              const QString &PostoAgencia, const QString &DadosAgencia) {
    data::TDatabase *db = Base();
    // The correspondent account takes precedence when it isn't null: with a correspondent of 12
    // and a default of 7, account 12 is checked. The later query for divergences must be given
    // this same number.
    const QVariant correspondente = Boleto.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    const qint64 conta = (correspondente.isValid() && !correspondente.isNull()
                              ? correspondente
                              : Boleto.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")))
                             .toLongLong();
    const qint64 especie = Boleto.value(QStringLiteral("ID_ESPECIE_COBRANCA")).toLongLong();
    const qint64 titulo = Boleto.value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toLongLong();
    // Only this check's rows are emptied.
    db->Execute(QStringLiteral("DELETE FROM vorna_fin.divergencia_homologacao_boleto WHERE sessao = vorna.sessao_atual() "
                               "AND sequencial_conta_corrente = $1 AND id_especie_cobranca = $2 "
                               "AND sequencial_titulo_receber = $3"),
                {conta, especie, titulo});
    data::TQuery q;
    q.DatabaseName = QStringLiteral("Data_Base");
    // If several records exist for the account and kind, the one with the lowest id decides.
    q.SetSQLText(QStringLiteral("SELECT id_homologacao_boleto, homologado, chave_boleto, versao_chave_boleto "
                                "FROM vorna_fin.homologacao_boleto WHERE id_especie_cobranca = :ESPECIE "
                                "AND sequencial_conta_corrente = :CONTA ORDER BY id_homologacao_boleto LIMIT 1"));
    q.ParamByName(QStringLiteral("ESPECIE")).SetValue(especie);
    q.ParamByName(QStringLiteral("CONTA")).SetValue(conta);
    q.Open();
    // The earlier rows are already deleted at this point, so an account without a record shows no
    // divergence.
    if (q.IsEmpty()) return;
    const qint64 id = q.FieldByName(QStringLiteral("ID_HOMOLOGACAO_BOLETO")).AsLargeInt();
    const QString homologado = q.FieldByName(QStringLiteral("HOMOLOGADO")).AsString().trimmed();
    const QString guardada = q.FieldByName(QStringLiteral("CHAVE_BOLETO")).AsString();
    QString versao = q.FieldByName(QStringLiteral("VERSAO_CHAVE_BOLETO")).AsString().trimmed();
    // A blank or "0" version is read as 1, the only layout built here. Any other version gets an
    // empty key.
    if (versao.isEmpty() || versao == QLatin1String("0")) versao = QStringLiteral("1");
    const QString chave = versao == QLatin1String("1")
                              ? MontarChaveHomologacaoBoleto(Boleto, ImprimeComprovanteEntrega,
                                                             DescontoAbatimentoBoleto, Observacao, PostoAgencia,
                                                             DadosAgencia)
                              : QString();
    // The session isn't among the inserted columns, yet the delete above and the later query
    // filter by it, so they depend on the table filling it in.
    auto diverge = [&](const QString &campo, const QString &antigo, const QString &novo) {
        db->Execute(QStringLiteral("INSERT INTO vorna_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, "
                                   "id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo, "
                                   "valor_novo) VALUES ($1, $2, $3, $4, $5, $6)"),
                    {conta, especie, titulo, campo, antigo, novo});
    };
    // Any text other than blank or "0" counts as certified. From here on the stored key is only
    // read, never replaced.
    if (!homologado.isEmpty() && homologado != QLatin1String("0")) {
        const QString antiga = guardada.isEmpty() ? QString() : CriptografaTexto(QStringLiteral("D"), guardada, QString());
        if (versao != QLatin1String("1")) return;
        const QStringList a = SeparaTexto(antiga, QStringLiteral("|")), n = SeparaTexto(chave, QStringLiteral("|"));
        // With different counts the positions may have shifted and a comparison one by one would
        // report false changes. A single row is written instead, holding both sizes less one:
        // sizes of 59 and 58 are recorded as "58" and "57".
        if (a.size() != n.size()) {
            diverge(QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
                    QString::number(a.size() - 1), QString::number(n.size() - 1));
            ui::Application->MessageBox(
                QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                QStringLiteral(".:: Erro ::."), ui::MB_ICONWARNING | ui::MB_OK);
            return;
        }
        // The sizes are equal here, so both lists can be indexed by `i`; the limit of 58 protects
        // kPosicoes. Values are compared as text, so "1.5" and "1.50" differ. If position 8 goes
        // from "09" to "17", the row reads "Carteira", "09", "17".
        for (int i = 0; i < int(a.size()) && i < 58; ++i)
            if (a[i] != n[i]) diverge(QString::fromUtf8(kPosicoes[i].rotulo), a[i], n[i]);
        return;
    }
    // In certification: the key is stored with a history row, one server time for both.
    const QString cifrada = chave.isEmpty() ? QString() : CriptografaTexto(QStringLiteral("E"), chave, QString());
    const QDateTime agora = DataServidor();
    const QString usuario = UsuarioBanco();
    bool numero = false;
    // `numero` tells whether the version is a number: "2" is written back as 2, and text that
    // isn't a number as 1.
    const qint64 v = versao.toLongLong(&numero);
    // Each check during certification overwrites the key, so the comparison after certification
    // runs against the last one stored. A blank status becomes '0' and any other is kept; this
    // statement never certifies an account.
    db->Execute(QStringLiteral("UPDATE vorna_fin.homologacao_boleto SET chave_boleto = $2, data_chave_boleto = $3, "
                               "usuario_chave_boleto = $4, versao_chave_boleto = $5, "
                               "homologado = CASE WHEN homologado IS NULL OR btrim(homologado) = '' THEN '0' "
                               "ELSE homologado END WHERE id_homologacao_boleto = $1"),
                {id, cifrada, agora, usuario, numero ? v : 1});
    db->Execute(QStringLiteral("INSERT INTO vorna_fin.historico_homologacao (id_historico_homologacao, "
                               "sequencial_conta_corrente, id_especie_cobranca, tipo, sequencial_titulo_receber, usuario, "
                               "data) VALUES (nextval('vorna_fin.sq_historico_homologacao'), $1, $2, 'B', $3, $4, $5)"),
                {conta, especie, titulo, usuario, agora});
    // Shown at every check until the account is certified, after both writes have been made.
    ui::Application->MessageBox(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"),
                                QStringLiteral(".:: Advertência ::."), ui::MB_ICONWARNING | ui::MB_OK);
}

// Only reads the rows left by the last check and doesn't run one. The query selects a constant 1,
// so a valid result means that a row exists.
bool ExisteDivergenciaHomologacaoBoleto(qint64 SequencialContaCorrente, qint64 IdEspecieCobranca,
                                        qint64 SequencialTituloReceber) {
    return Base()
        ->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.divergencia_homologacao_boleto "
                                       "WHERE sessao = vorna.sessao_atual() AND sequencial_conta_corrente = $1 "
                                       "AND id_especie_cobranca = $2 AND sequencial_titulo_receber = $3 LIMIT 1"),
                        {SequencialContaCorrente, IdEspecieCobranca, SequencialTituloReceber})
        .isValid();
}

// Installs the handler and returns the previous one, so the caller can restore it; an empty one
// switches the display off. The underscore in the parameter's name keeps it from hiding the
// function Relatorio called here.
TRelatorioDivergencia DefineRelatorioDivergencia(TRelatorioDivergencia Relatorio_) {
    return std::exchange(Relatorio(), std::move(Relatorio_));
}

// Does nothing when no handler is registered.
void MostraRelatorioDivergencia(qint64 Conta, qint64 Especie, qint64 Titulo) {
    if (Relatorio()) Relatorio()(Conta, Especie, Titulo);
}
