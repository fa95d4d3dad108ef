// The coupon operations: the session, the reading of consult and send
// replies, the coupon states and log on the point-of-sale connection, the
// point-of-sale data services, and one operation at a time per object.
#include "CupomFixture.h"

#include "edocs/core/eDocRetornos.h"

#include "platform/ui/Forms.h"

#include <QThread>
#include <thread>

using namespace cupomteste;
using namespace ui;

namespace {

class Cupons : public CupomFixture {
protected:
    // Point of sale 0 has no row in the fixture, so a session opened this way gets the automatic
    // OFFLINE contingency reason instead of a configured one.
    void Sessao(TOrigemEnvio_Log origem = oePDV) { c->setarParametrosEDocNFCe(1, tcDBE, 0, origem); }
};

// Has 44 digits and ends in check digit 7; the number 456 and series 1 inside it match the consult
// rows built below.
const QString kChave = QStringLiteral("51261212457836000107650010000004561000004567");

} // namespace

TEST_F(Cupons, SessionRefusalsInOrderThenTheCookie) {
    const char *colunas[] = {"edoc_host", "edoc_porta", "edoc_grupo", "edoc_usuario", "edoc_senha", "edoc_delimitador"};
    const QString mensagens[] = {"Atenção! Host não configurado!",    "Atenção! Porta não configurada!",
                                 "Atenção! Grupo não configurado!",   "Atenção! Usuario não configurado!",
                                 "Atenção! Senha não configurada!",   "Atenção! Delimitador não configurado!"};
    // The columns are cleared from last to first and stay cleared, so at step i the columns i to 5
    // are all missing. The message must be the one for column i: at i = 4 both password and
    // delimiter are null and the password is reported. This proves the order of the checks, which
    // clearing one column at a time would not.
    for (int i = 5; i >= 0; --i) {
        SCOPED_TRACE(colunas[i]);
        testdb::Exec(QStringLiteral("UPDATE vorna_pdv.parametros SET %1 = NULL").arg(QLatin1String(colunas[i])));
        try {
            Sessao();
            ADD_FAILURE();
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), mensagens[i]);
        }
    }
    // The loop left the six columns null, so they are filled again before a session can open.
    testdb::Exec("UPDATE vorna_pdv.parametros SET edoc_host = '127.0.0.1', edoc_porta = $1, edoc_grupo = 'LOJA',"
                 " edoc_usuario = 'pdv', edoc_senha = $2, edoc_delimitador = '|'",
                 {middleware.port(), kSenha});
    c->setarParametrosEDocNFCe(1, tcDBE, 2, oeThreadEnvio);
    EXPECT_EQ(c->fOrigemEnvioNota, oeThreadEnvio);
    EXPECT_EQ(c->Q_Parametros_NFCe_DBE.FieldByName("TIPO_EMISSAO_CONTINGENCIA").AsInteger(), 9);
    EXPECT_EQ(c->Q_Parametros_NFCe_DBE.FieldByName("CONTINGENCIA_MOTIVO").AsString(), "Sem internet");
    c->setarParametrosEDocNFCe(1, tcDBE, 0, oePDV);
    EXPECT_EQ(c->Q_Parametros_NFCe_DBE.FieldByName("CONTINGENCIA_MOTIVO").AsString(),
              "Contingência OFFLINE configurada automaticamente pelo sistema");
    // The cookie can be seen only on a request, so a status query is sent; it is called without a
    // text control.
    c->ConsultarStatusNFCe(nullptr);
    // The company's number is stored with dots, slash and dash but goes into the cookie as digits
    // alone.
    EXPECT_EQ(QString::fromUtf8(middleware.Pedidos().last().cookie),
              "ManagerAPIWeb=cnpj=12457836000107&grupo=LOJA&usuario=pdv&senha=" + kSenha + ";");
    // a company without a row changes nothing
    c->setarParametrosEDocNFCe(5, tcDBE, 0, oeGerenciadoreDOC);
    EXPECT_EQ(c->fOrigemEnvioNota, oePDV);
    EXPECT_EQ(c->IdHTTP1.ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(middleware.port()));
    // The same arguments worked above, so the exception comes from the missing Global_Library.
    Global_Library = nullptr;
    EXPECT_THROW(c->setarParametrosEDocNFCe(1, tcDBE, 0, oePDV), data::Exception);
}

TEST_F(Cupons, ConsultRowsGiveTheCouponsSituation) {
    Sessao();
    // The fields are read by position, so the empty ones between the bars must stay. The code is
    // 204 in all these rows, which shows that the expected letter comes from the reason and the
    // situation.
    const auto linha = [](const QString &motivo, const QString &situacao) {
        return "1512|" + kChave + "|204|" + motivo + "|" + situacao + "|0|||27/12/2026 11:20:30|456|1||";
    };
    // Some reasons outweigh the situation: REJEITADA gives D for an invalid CFOP but P for a
    // duplicate or a note not found, with or without accents and capitals. When the reason is the
    // word null the situation decides, and there REJEITADA gives P. A situation without a letter,
    // such as REGISTRADA, is passed on unchanged.
    struct Caso {
        QString motivo, situacao, letra;
    } casos[] = {
        {"Autorizado o uso", "AUTORIZADA", "A"},
        {"Cancelamento homologado", "CANCELADA", "C"},
        {"Uso denegado", "DENEGADA", "G"},
        {"Rejeicao: CFOP invalido", "REJEITADA", "D"},
        {"Numeracao inutilizada", "INUTILIZADA", "D"},
        {"Aguardando", "REGISTRADA", "REGISTRADA"},
        {"Rejeicao: Emissao indevido", "REJEITADA", "P"},
        {"Rejeição: duplicidade de NF-e", "REJEITADA", "P"},
        {"Lote em processamento", "RECEBIDA", "P"},
        {"InvalidContentType", "", "P"},
        {"Nao consta na base de dados da SEFAZ", "REJEITADA", "P"},
        {"NÃO CONSTA NA BASE DE DADOS DA SEFAZ", "REJEITADA", "P"},
        {"Enviada ao autorizador", "", "P"},
        {"null", "AUTORIZADA", "A"},
        {"null", "CANCELADA", "C"},
        {"NULL", "DENEGADA", "G"},
        {"null", "", "P"},
        {"null", "REJEITADA", "P"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE((k.situacao + " / " + k.motivo).toStdString());
        // A new record per case keeps a letter from the previous one from hiding a missing
        // assignment.
        TRetornoManager r;
        c->InterpretarRetornoConsulta(linha(k.motivo, k.situacao), r, 101);
        EXPECT_EQ(r.situacao, k.letra);
        EXPECT_EQ(r.id_documento, 101);
        EXPECT_EQ(r.digitoChaveAcesso, "7");
    }
    TRetornoManager r;
    c->InterpretarRetornoConsulta(linha("Autorizado o uso", "AUTORIZADA"), r, 101);
    EXPECT_EQ(r.descricaoSituacao, "Autorizada");
    // a row cut after the series
    c->InterpretarRetornoConsulta("1512|" + kChave + "|100|Autorizado|AUTORIZADA|0|||27/12/2026 11:20:30|456|1", r, 1);
    EXPECT_EQ(r.serie_documento, "1");
    // Fields beyond the end of a short row read as empty text and raise no error.
    EXPECT_EQ(r.protocoloCancelamento, "");
    EXPECT_EQ(r.xmlDestinatario, "");
}

TEST_F(Cupons, ConsultByKeyTexts) {
    Sessao();
    // For codes 100 and 150 the text is fixed by document type, and the late authorization is
    // mentioned for teNFCE but not for TeNFE. For 204 the server's own reason is kept.
    struct Caso {
        TTipoEnvioNFCe tipo;
        QByteArray codigo;
        QString texto, caminho;
    } casos[] = {
        {teNFCE, "100", "Autorizado o uso da NFCe", "/ManagerAPIWeb/nfce/consulta"},
        {teNFCE, "150", "Autorizado o uso da NFCe, Autorização Fora Do Prazo", "/ManagerAPIWeb/nfce/consulta"},
        {TeNFE, "100", "Autorizado o uso da NFe", "/ManagerAPIWeb/nfe/consulta"},
        {TeNFE, "150", "Autorizado o uso da NFe", "/ManagerAPIWeb/nfe/consulta"},
        {teNFCE, "204", "Rejeicao: Duplicidade", "/ManagerAPIWeb/nfce/consulta"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE((k.caminho + " " + k.codigo).toStdString());
        // The reply says just "Autorizado", so the longer expected texts cannot have been copied
        // from it.
        const QByteArray motivo = k.codigo == "204" ? "Rejeicao: Duplicidade" : "Autorizado";
        middleware.Responde("GET", k.caminho, "1512|" + kChave.toUtf8() + "|" + k.codigo + "|" + motivo + "|AUTORIZADA|0");
        TRetornoManager r;
        c->ConsultarNFCePorChave(kChave, k.tipo, r, 101);
        EXPECT_EQ(r.descricaoRetorno, k.texto);
        EXPECT_EQ(middleware.Pedidos().last().campos.value("Visao"), k.tipo == TeNFE ? "TspdNFe" : "TspdNFCe");
        EXPECT_EQ(middleware.Pedidos().last().campos.value("Filtro"), "chave=" + kChave);
    }
    TRetornoManager r;
    // Forty digits and "&x=1" make 44 characters, the right length for a key, so a length check
    // alone would let this through into the query.
    EXPECT_THROW(c->ConsultarNFCePorChave(kChave.left(40) + "&x=1", teNFCE, r, 1), data::Exception);
    // the recorded reply: the XML in CDATA with the line marker
    middleware.RespondeFixture("GET", "/ManagerAPIWeb/nfce/consulta", "GET_nfce_consulta.txt");
    c->ConsultarNFCePorChave(kChave, teNFCE, r, 101);
    EXPECT_EQ(TServicosCupom::LimparCDATA(r.xmlDestinatario), "<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
}

TEST_F(Cupons, ProcessingASendsReply) {
    Sessao();
    // In contingency the text is built from the document type and the form, while Normal keeps the
    // server's reason. In the FS-DA case the code field is 0 and the expected 999 stands in the
    // text. Only the exact form OFFLINE turns REGISTRADA into R; "Contingencia Offline" leaves it
    // as it is. RECEBIDA stays for DPEC but becomes P for FSDA.
    struct Caso {
        QString forma, retorno;
        TTipoEnvioNFCe tipo;
        QString codigo, situacao, texto;
    } casos[] = {
        {"FS-DA", "1|" + kChave + "|0|Registrada 999|REGISTRADA", teNFCE, "999", "REGISTRADA",
         "NFCe emitida em Contingência FS-DA"},
        {"DPEC", "1|" + kChave + "|124|DPEC recebido|RECEBIDA", TeNFE, "124", "RECEBIDA", "NFe emitida em Contingência DPEC"},
        {"OFFLINE", "1|" + kChave + "|0|Registrada offline|REGISTRADA", teNFCE, "0", "R",
         "NFCe emitida em Contingência OFFLINE"},
        {"FSDA", "1|" + kChave + "|0|Recebida|RECEBIDA", TeNFE, "0", "P", "NFe emitida em Contingência FSDA"},
        {"Contingencia Offline", "1|" + kChave + "|0|Aguardando|REGISTRADA", teNFCE, "0", "REGISTRADA",
         "NFCe emitida em Contingência Contingencia Offline"},
        {"Normal", "1|" + kChave + "|100|Autorizado o uso|AUTORIZADA", teNFCE, "100", "A", "Autorizado o uso"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.forma.toStdString());
        TRetornoManager r;
        c->ProcessarRetornoNFCe(kChave, k.retorno, r, k.forma, k.tipo, 101);
        EXPECT_EQ(r.id_documento, 101);
        EXPECT_EQ(r.codigoRetorno, k.codigo);
        EXPECT_EQ(r.situacao, k.situacao);
        EXPECT_EQ(r.descricaoRetorno, k.texto);
        EXPECT_EQ(r.chaveAcesso, kChave);
    }
    // an error: the record is handed back and the text prefixed
    c->Aviso = [](const QString &t) { throw data::Exception(t); };
    Global_Library = nullptr;
    TRetornoManager r;
    // An old value is planted to show that a failure clears the record: afterwards the code is
    // empty and the id is the 55 passed in.
    r.codigoRetorno = "antigo";
    try {
        c->ProcessarRetornoNFCe(kChave, "1|" + kChave + "|100|Autorizado|AUTORIZADA", r, "Normal", teNFCE, 55);
        ADD_FAILURE();
    } catch (const data::Exception &e) {
        EXPECT_TRUE(e.Message().startsWith("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r"));
        EXPECT_TRUE(e.Message().contains("Ocorreu o seguinte erro ao buscar a situação da NFCe:"));
    }
    EXPECT_EQ(r.id_documento, 55);
    EXPECT_EQ(r.codigoRetorno, "");
}

TEST_F(Cupons, StatusReplyOfTheCoupons) {
    struct Caso {
        QString modo;
        int codigo;
    } casos[] = {{"Normal", 0}, {"FS", 1}, {"FSDA", 1}, {"DPEC", 2}, {"SCAN", 3}, {"EPEC", 7}, {"normal", 7}};
    // The previous status is given with Modo 7, so 7 in the result means the mode was not
    // recognised and the old value was kept. That holds for EPEC and also for "normal", since the
    // match is case-sensitive.
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.modo.toStdString());
        TStatusNFCe antes;
        antes.Modo = 7;
        // NORMAL appears twice: first as the flag SIM, then with the service's state. SitSefaz
        // must come from the second, and the leading 107 and 108 are cut from the texts.
        const TStatusNFCe st = edoc::ValidarStatusNFCe(
            "OK|AMBIENTE=Produção|MODOATUAL=" + k.modo + "|NORMAL=SIM|SCAN=107 Em operação|NORMAL=108 Paralisado|[Estatística]",
            antes);
        EXPECT_EQ(st.Modo, k.codigo);
        EXPECT_EQ(st.Ambiente, "Produção");
        EXPECT_EQ(st.SitScan, "Em operação");
        EXPECT_EQ(st.SitSefaz, "Paralisado");
    }
    EXPECT_EQ(c->ValidarStatusNFCe("OK|AMBIENTE=Produção|NORMAL=1").Ambiente, "");
    Sessao();
    auto *tela = CreateForm<TForm>(nullptr);
    auto *fita = Make<TRichEdit>(tela, "mmFita", tela);
    // This time the reply is the middleware's recorded one, and the text control receives the
    // progress line first and one more line after it.
    const TStatusNFCe st = c->ConsultarStatusNFCe(fita);
    EXPECT_EQ(st.Modo, 1);
    EXPECT_EQ(fita->LineCount(), 2);
    EXPECT_EQ(fita->PlainText().section("\r\n", 0, 0), "   Consultando Status do Serviço...");
    // An HTTP error must reach the caller as an exception and not as an empty status.
    middleware.Responde("GET", "/ManagerAPIWeb/nfce/status", fake::HttpAnswer::Status(500, "x"));
    EXPECT_THROW(c->ConsultarStatusNFCe(nullptr), data::Exception);
    tela->Free();
}

TEST_F(Cupons, CleaningTheCdata) {
    // The marker is matched in capitals or small letters, and the line marker before the closing
    // brackets goes with it. Text without a wrapper, or no text, comes back unchanged.
    struct Caso {
        QString texto, limpo;
    } casos[] = {
        {"<![CDATA[<nfeProc/>\\\\linedelimiter]]>", "<nfeProc/>"},
        {"<![cdata[<nfeProc/>]]>", "<nfeProc/>"},
        {"<nfeProc/>", "<nfeProc/>"},
        {"", ""},
    };
    for (const Caso &k : casos) EXPECT_EQ(TServicosCupom::LimparCDATA(k.texto), k.limpo) << k.texto.toStdString();
}
