/*
 * Checks credit requests before they are posted or deleted, and converts and formats the
 * simulator's amounts. ConfereSolicitacao uses PodeSolicitar and stops a post by throwing, while
 * ConfereExclusao shows its message and aborts. The rights and settings are read from the database
 * at each call for the current company, so nothing is cached. The numeric functions work on
 * Currency's scaled whole numbers, without floating point.
 */
#include "entities/kinds/client/CreditoCliente.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/ui/Ui.h"

namespace credito {

QString MensagemSemPermissao() {
    return QStringLiteral(
        "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
        "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.");
}

QString MensagemNaoPendente() {
    return QStringLiteral("Solicitação não está pendente, não pode ser excluída!");
}

bool PodeSolicitar(data::TDatabase *db) {
    // The user is the database session's login, compared without regard to case. A missing row or
    // a null converts to 0, so the right is denied by default.
    return db
               ->ExecuteScalar(QStringLiteral("SELECT SOLICITAR_CREDITO FROM VORNA_VEN.PERMISSAO_ANALISE_CREDITO "
                                              "WHERE CODIGO_EMPRESA = $1 AND upper(USUARIO) = "
                                              "upper(session_user::text)"),
                               {EmpresaAtual()})
               .toInt() == 1;
}

bool ControleAnaliseAtivo(data::TDatabase *db) {
    return db
               ->ExecuteScalar(QStringLiteral("SELECT ATIVAR_CONTROLE_ANALI_CREDITO FROM VORNA_VEN.PARAMETROS "
                                              "WHERE CODIGO_EMPRESA = $1"),
                               {EmpresaAtual()})
               .toInt() == 1;
}

void ConfereSolicitacao(data::TDataSet *d, data::TDatabase *db) {
    // The right is tested for inserts alone; an edit of an existing request goes on to the
    // situation check.
    if (d->State() == data::TDataSetState::dsInsert && !PodeSolicitar(db))
        throw data::Exception(MensagemSemPermissao());
    data::TField *codigo = d->FindField(QStringLiteral("CODIGO_SITUACAO"));
    // An absent or blank code leaves SEQUENCIAL_SITUACAO_CLIENTE as it was; it is not cleared.
    if (!codigo || codigo->AsString().trimmed().isEmpty()) return;
    const QVariant k = db->ExecuteScalar(QStringLiteral("SELECT SEQUENCIAL_SITUACAO_CLIENTE FROM "
                                                        "VORNA_FIN.SITUACAO_CLIENTE WHERE CODIGO_SITUACAO::text = $1"),
                                         {codigo->AsString().trimmed()});
    if (!k.isValid() || k.isNull()) throw data::Exception(QStringLiteral("Situação do cliente não cadastrada!"));
    d->FieldByName(QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE")).SetValue(k);
}

void ConfereExclusao(data::TDataSet *d) {
    if (d->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("P")) return;
    ui::MessageDlg(MensagemNaoPendente(), ui::mtInformation, {ui::mbOK});
    data::Abort();
}

Periodo PeriodoDe(const QDate &inicio, const QDate &fim) {
    // 1 to 31 March gives 1 March 00:00 to 1 April 00:00, to be compared with >= and <. Using <=
    // on the end would let in a row stamped exactly at the next midnight.
    return {QDateTime(inicio, QTime(0, 0)), QDateTime(fim.addDays(1), QTime(0, 0))};
}

QString DescricaoOrigem(const QString &origem) {
    static const std::pair<const char *, const char *> nomes[] = {
        {"MA", "Manual"},           {"TE", "Telemarketing"}, {"EN", "Entidade Novo"}, {"ES", "Entidade Solicitação"},
        {"PD", "Pedido Desktop"},   {"PW", "Pedido Web"},    {"FC", "Perfil Cliente"}};
    for (const auto &[c, n] : nomes)
        if (origem == QLatin1String(c)) return QString::fromUtf8(n);
    return origem;
}

qint64 Hectares(qint64 quantidade, data::Currency produtividade) {
    // This also guards the division below, where a zero yield would be the divisor.
    if (produtividade.IsZero()) return 0;
    // quantidade / (raw / scale), as the quotient of two whole numbers
    const __int128 num = __int128(quantidade) * data::Currency::kScale;
    const __int128 den = produtividade.Raw();
    const bool negativo = (num < 0) != (den < 0);
    const __int128 n = num < 0 ? -num : num, d = den < 0 ? -den : den;
    // Adding half the divisor before truncating rounds halves up on the absolute values, and the
    // sign is put back afterwards. A quantity of 100 at a yield of 8 is 12.5: (200 + 8) / 16 gives
    // 13, and -100 gives -13.
    const qint64 q = qint64((2 * n + d) / (2 * d));
    return negativo ? -q : q;
}

QString TextoQuantia(data::Currency valor, int casas) {
    // Rounding comes first, so a carry reaches the whole part and the sign is that of the rounded
    // value: -0.001 at 2 places shows no minus.
    const data::Currency r = valor.ArredondaMeioAcima(casas);
    const qint64 raw = r.Raw() < 0 ? -r.Raw() : r.Raw();
    QString inteiro = QString::number(raw / data::Currency::kScale);
    // Working from the right keeps the positions still to be visited unshifted: "1234567" becomes
    // "1234.567", then "1.234.567".
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    QString texto = (r.IsNegative() ? QStringLiteral("-") : QString()) + inteiro;
    if (casas > 0)
        texto += QLatin1Char(',') +
                 QStringLiteral("%1").arg(raw % data::Currency::kScale, 4, 10, QLatin1Char('0')).left(casas);
    return texto;
}

data::Currency Quilos(qint64 quantidade, data::Currency fator) {
    return data::Currency::FromUnits(quantidade).Multiplica(fator);
}

} // namespace credito
