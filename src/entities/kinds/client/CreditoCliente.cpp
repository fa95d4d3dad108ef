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
    if (d->State() == data::TDataSetState::dsInsert && !PodeSolicitar(db))
        throw data::Exception(MensagemSemPermissao());
    data::TField *codigo = d->FindField(QStringLiteral("CODIGO_SITUACAO"));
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

} // namespace credito
