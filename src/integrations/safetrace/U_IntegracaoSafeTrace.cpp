#include "integrations/safetrace/U_IntegracaoSafeTrace.h"

#include "frame/U_Datamodule_Library.h"
#include "frame/forms/U_Notify.h"
#include "integrations/registry/Registro.h"
#include "integrations/safetrace/EnvioSafeTrace.h"
#include "platform/data/Data.h"

#include <memory>

namespace safetrace {

ParametrosSafeTrace LeParametrosSafeTrace(qint64 empresa) {
    data::TQuery q;
    q.SQL() = QStringList{"SELECT INTEGRA_SAFE_TRACE, TRIM(URL_SAFE_TRACE) AS URL, TRIM(USUARIO_SAFE_TRACE) AS USUARIO,",
                          "       TRIM(SENHA_SAFE_TRACE) AS SENHA, TRIM(DESTINATARIO_SAFE_TRACE) AS DESTINATARIO,",
                          "       ID_AUTO_TEXTO_SAFE_TRACE",
                          "  FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"};
    q.ParamByName("EMPRESA").SetValue(empresa);
    q.Open();
    ParametrosSafeTrace p;
    p.empresa = empresa;
    p.integra = q.FieldByName("INTEGRA_SAFE_TRACE").AsInteger() == 1;
    p.url = q.FieldByName("URL").AsString();
    p.usuario = q.FieldByName("USUARIO").AsString();
    p.senha = q.FieldByName("SENHA").AsString();
    p.destinatario = q.FieldByName("DESTINATARIO").AsString();
    if (!q.FieldByName("ID_AUTO_TEXTO_SAFE_TRACE").IsNull())
        p.idAutoTexto = q.FieldByName("ID_AUTO_TEXTO_SAFE_TRACE").AsString();
    if (p.url.isEmpty()) throw data::Exception(QStringLiteral("URL do webservice não está parametrizado!"));
    if (p.usuario.isEmpty())
        throw data::Exception(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (p.senha.isEmpty()) throw data::Exception(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (p.destinatario.isEmpty())
        throw data::Exception(QStringLiteral("O email do destinatário de Notificação em caso de falha de "
                                             "envio/estrutura não está parametrizado!"));
    return p;
}

QString EnviaXMLPedidoSafeTrace(const ParametrosSafeTrace &p, qint64 pedido) {
    integracoes::ConexaoIntegracao sessao(QStringLiteral("SafeTrace_Envio"));
    data::TDatabase &db = sessao.Conecta();
    bool ok = false;
    const qint64 empresa =
        DataModule_Library ? DataModule_Library->Database1->ParamValue("DEFAULT COMPANY").trimmed().toLongLong(&ok) : 0;
    db.Execute(QStringLiteral("SELECT PKG_VORNA.SET_EMPRESA($1)"), {ok ? empresa : 1});
    data::TQuery q;
    q.DatabaseName = db.DatabaseName;
    q.SQL() = QStringList{"SELECT S.XML_REMESSA FROM VORNA_VEN.SAFETRACE_PEDIDO S",
                          "  JOIN VORNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO",
                          "  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE",
                          " WHERE S.SEQUENCIAL_PEDIDO = :PEDIDO AND C.ATIVO_SAFE_TRACE = 1",
                          "   AND S.XML_REMESSA IS NOT NULL",
                          " ORDER BY S.ID_SAFETRACE_PEDIDO"};
    q.ParamByName("PEDIDO").SetValue(pedido);
    q.Open();
    QStringList respostas;
    for (q.First(); !q.Eof(); q.Next())
        respostas << ChamaEnvioXML(p.url, q.FieldByName("XML_REMESSA").AsString(), p.usuario, p.senha);
    return respostas.join(QStringLiteral(", "));
}

bool NotificaFalhaSafeTrace(const ParametrosSafeTrace &p, qint64 romaneio, qint64 idSafeTrace,
                            const QString &ultimaResposta) {
    auto n = std::make_shared<TNotificacoes>();
    n->assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");
    QString corpo = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio "
                                   "<SEQUENCIAL_ROMANEIO>.");
    if (!p.idAutoTexto.isNull()) {
        data::TQuery q;
        q.SQL() = QStringList{"SELECT A.ID_PROCESSO_NOTIFICACAO, P.REMETENTE_DEFAULT, A.ASSUNTO, A.MENSAGEM",
                              "  FROM VORNA.AUTO_TEXTO A",
                              "  JOIN VORNA.PROCESSO_NOTIFICACAO P ON P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO",
                              " WHERE A.ID_AUTO_TEXTO = :ID"};
        q.ParamByName("ID").SetValue(p.idAutoTexto);
        q.Open();
        if (!q.IsEmpty()) {
            n->idProcesso = q.FieldByName("ID_PROCESSO_NOTIFICACAO").AsString();
            n->remetente = q.FieldByName("REMETENTE_DEFAULT").AsString();
            if (!q.FieldByName("ASSUNTO").AsString().trimmed().isEmpty()) n->assunto = q.FieldByName("ASSUNTO").AsString();
            if (!q.FieldByName("MENSAGEM").AsString().trimmed().isEmpty()) corpo = q.FieldByName("MENSAGEM").AsString();
        }
    }
    corpo += ' ' + ultimaResposta;
    corpo.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(romaneio), Qt::CaseInsensitive);
    n->mensagem = corpo;
    n->destinatario = p.destinatario;
    n->tabela = QStringLiteral("VORNA_VEN.SAFETRACE");
    n->chave = QString::number(idSafeTrace);
    n->nome = QStringLiteral("Romaneio %1").arg(romaneio);
    n->codigoEmpresa = p.empresa;
    TListaNotificacoes lista;
    lista.Add(n->chave.toString(), n);
    TF_Notify *tela = ui::CreateForm<TF_Notify>(nullptr);
    const bool gravou = tela->notificar(lista);
    ui::FreeAndNil(tela);
    return gravou;
}

} // namespace safetrace
