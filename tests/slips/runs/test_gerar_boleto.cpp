// A slip run on a small fixture: the titles of key 10 numbered, built,
// stored with their typeable lines, merged and opened; a stored slip reused;
// the run's messages.
#include "frame/FrameFixture.h"
#include "slips/SlipsFixture.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"
#include "slips/runs/CobreBemX.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/Extenso.h"
#include "platform/os/Shell.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/Corrida.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using slipstest::BarrasPdf;
using slipstest::Executa;

// The 44 digits behind a typeable line.
QString CodigoDaLinha(QString linha) {
    linha.remove(' ').remove('.');
    return linha.left(4) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5) + linha.mid(10, 10) +
           linha.mid(21, 10);
}

// Bank 341 numbering per bank from 1000; company 1 with its address; titles
// 8301 and 8302 of client 8301 in collection kind 8301, due 28/12/2026.
class RodadaBoletos : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        tela = std::make_unique<TF_eDocImpressaoBoleto>();
        testdb::Exec("DELETE FROM vorna_fin.titulo_receber_boleto");
        testdb::Exec("DELETE FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 8301 AND 8399");
        testdb::Exec("DELETE FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente = 8301");
        testdb::Exec("DELETE FROM vorna_fin.agencia WHERE sequencial_agencia = 8301");
        testdb::Exec("DELETE FROM vorna_fin.banco WHERE codigo_banco = 341");
        testdb::Exec("DELETE FROM vorna_fin.especie_cobranca WHERE id_especie_cobranca = 8301");
        testdb::Exec("DELETE FROM vorna_fin.cliente WHERE codigo_cliente = 8301");
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, endereco, numero, cidade, uf, cep) "
                     "VALUES (1, 'Frigorífico Modelo Ltda', '12345678000195', 'Av. Industrial', '500', 'Campinas', "
                     "'SP', '13000000') ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = EXCLUDED.razao_social");
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) "
                     "VALUES (341, 'Itaú', 'B', 1000)");
        testdb::Exec("INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) "
                     "VALUES (8301, 341, '0057', '1')");
        testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                     "numero_conta, digito_conta, codigo_cedente, digito_cedente, carteira) "
                     "VALUES (8301, 8301, 1, '12345', '7', '12345', '7', '109')");
        testdb::Exec("UPDATE vorna_fin.banco SET sequencial_conta_corrente = 8301 WHERE codigo_banco = 341");
        testdb::Exec("INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, multa) "
                     "VALUES (8301, 'Cobrança Itaú', 'CO', 341, 2)");
        testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, tipo_pessoa, cgc, razao_social, endereco, numero, "
                     "bairro, cidade, uf, cep) VALUES (8301, 'J', '11.222.333/0001-81', 'Açougue Central', "
                     "'Rua das Flores', '10', 'Centro', 'São Paulo', 'SP', '01310-100')");
        testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, "
                     "numero_titulo, data_emissao, data_vencimento, valor, codigo_banco, id_especie_cobranca) VALUES "
                     "(8301, 1, 8301, '123/1', '2026-12-01', '2026-12-28', 1500.00, 341, 8301), "
                     "(8302, 1, 8301, '123/2', '2026-12-01', '2027-01-28', 1500.00, 341, 8301)");
        shell = std::make_unique<slipstest::ShellGravado>();
        tela->ImpressaoBoletoPelaTelaTituloReceber = true;
        tela->Imprimir = 0;
    }
    void TearDown() override {
        shell.reset();
        DataBaseFixture::TearDown();
    }
    void Titulos(std::initializer_list<qint64> chaves) {
        LimpaClausulaIn(10);
        for (qint64 k : chaves) InsereClausulaIn(10, k);
    }
    bool Gera(bool regerar) { return tela->GerarBoleto("M", "I", 0, QDate(2026, 12, 28), "", regerar, false, false); }
    qint64 Guardados(qint64 titulo) {
        return testdb::Scalar("SELECT count(*) FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = $1",
                              {titulo})
            .toLongLong();
    }
    std::unique_ptr<TF_eDocImpressaoBoleto> tela;
    std::unique_ptr<slipstest::ShellGravado> shell;
};

} // namespace

TEST_F(RodadaBoletos, UmTituloNumeradoGuardadoEAberto) {
    Titulos({8301});
    ASSERT_TRUE(Gera(true));
    EXPECT_EQ(tela->NumeroBoletoTitulo, "1001");
    EXPECT_EQ(testdb::Scalar("SELECT numero_titulo_banco FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8301")
                  .toString(),
              "1001");
    const auto linhas = testdb::Rows("SELECT origem, valor_boleto, nome_arquivo, usuario_criacao, "
                                     "length(boleto_impresso) > 0 FROM vorna_fin.titulo_receber_boleto "
                                     "WHERE sequencial_titulo_receber = 8301");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0].toString(), "M");
    EXPECT_EQ(linhas[0][1].toString(), "1500.00");
    EXPECT_TRUE(linhas[0][2].toString().startsWith("Tit1001123")); // slip number, then document number
    EXPECT_EQ(linhas[0][3].toString(), "OPERADOR");
    EXPECT_EQ(linhas[0][4].toString(), "t");
    const QString linha =
        testdb::Scalar("SELECT linha_digitavel_boleto FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8301")
            .toString();
    ASSERT_EQ(linha.size(), 54);
    EXPECT_TRUE(linha.startsWith("3419"));
    ASSERT_EQ(tela->BoletosDaExecucao().size(), 1);
    EXPECT_EQ(BarrasPdf(tela->BoletosDaExecucao().first()), CodigoDaLinha(linha));
    EXPECT_EQ(shell->feito, QStringList{"abrir Merge.pdf"});
    // Printing instead of viewing.
    tela->Imprimir = 1;
    shell->feito.clear();
    ASSERT_TRUE(Gera(false));
    EXPECT_EQ(shell->feito, QStringList{"imprimir Merge.pdf"});
}

// Without regerar a stored slip is handed out again: no number is drawn, no
// row is added.
// The title list's Julian due date (day of the year and the year's last
// digit, as the CNR slips read it) and its document number by the bank's rule.
TEST_F(RodadaBoletos, VencimentoJulianoENumeroDoDocumentoPelaRegraDoBanco) {
    testdb::Exec("DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida = 8301");
    testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, sequencial_pedido) "
                 "VALUES (8301, 1, 4711, 90210)");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET sequencial_nota_saida = 8301 WHERE sequencial_titulo_receber = 8301");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_vencimento = '2027-01-05' WHERE sequencial_titulo_receber = 8302");
    const struct {
        const char *regra, *documentos;
    } casos[] = {{nullptr, "123/1 123/2"}, {"P", "90210 123/2"}, {"N", "4711 123/2"}, {"T", "123/1 123/2"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.regra ? c.regra : "null");
        testdb::Exec("UPDATE vorna_fin.banco SET numero_documento_boleto = $1 WHERE codigo_banco = 341",
                     {c.regra ? QVariant(QString::fromLatin1(c.regra)) : QVariant()});
        Titulos({8301, 8302});
        data::TQuery q;
        q.DatabaseName = "Data_Base";
        q.SetSQLText(AtivaTrechoTexto(TextoListaTitulosBoleto(), {"CRITERIO-01"}, false) +
                     " ORDER BY t.sequencial_titulo_receber");
        q.ParamByName("OPCAO_VALOR").SetValue(0);
        q.ParamByName("DATA_BASE").SetValue(QDate(2026, 12, 28));
        q.Open();
        QStringList documentos, julianos;
        for (; !q.Eof(); q.Next()) {
            documentos << q.FieldByName("NUMERO_TITULO").AsString();
            julianos << q.FieldByName("VENCIMENTO_JULIANO").AsString();
        }
        EXPECT_EQ(documentos.join(' '), c.documentos);
        EXPECT_EQ(julianos.join(' '), "3626 0057");
    }
}

TEST_F(RodadaBoletos, GuardadoReaproveitadoSemNumerar) {
    Titulos({8301});
    ASSERT_TRUE(Gera(true));
    ASSERT_TRUE(Gera(false));
    EXPECT_EQ(Guardados(8301), 1);
    EXPECT_EQ(testdb::Scalar("SELECT numero_boleto FROM vorna_fin.banco WHERE codigo_banco = 341").toInt(), 1001);
    // regerar builds it again: the title keeps its number, a second row is stored.
    ASSERT_TRUE(Gera(true));
    EXPECT_EQ(Guardados(8301), 2);
    EXPECT_EQ(tela->NumeroBoletoTitulo, "1001");
    // A title with an authorisation code is never rebuilt.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET supplier_codigo_autorizacao = 'AUT1' WHERE sequencial_titulo_receber = 8301");
    ASSERT_TRUE(Gera(true));
    EXPECT_EQ(Guardados(8301), 2);
}

// Two runs over one title at once: the second waits for the first to store
// its slip, then hands out that one; the title keeps one stored slip and one
// number.
TEST_F(RodadaBoletos, DuasRodadasAoMesmoTempoGuardamUmBoleto) {
    // a real slip to copy: the one of title 8302
    Titulos({8302});
    ASSERT_TRUE(Gera(true));
    const int numero = testdb::Scalar("SELECT numero_boleto FROM vorna_fin.banco WHERE codigo_banco = 341").toInt();
    // the other station's run, storing 8301's slip under the title's slip lock
    testdb::Corrida b("operador");
    b.Roda("SELECT pkg_titulo_receber.boleto_trava(8301, true)");
    b.Roda("INSERT INTO vorna_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso,"
           " usuario_criacao, data_criacao, origem, valor_boleto)"
           " SELECT 8301, 'EstacaoB.pdf', boleto_impresso, 'OPERADOR', localtimestamp(0), 'M', 1500"
           "   FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 8302");
    Titulos({8301});
    bool ok = false;
    const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(host), [&] { ok = Gera(false); });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(b.Erro(), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(Guardados(8301), 1);
    EXPECT_EQ(testdb::Scalar("SELECT numero_boleto FROM vorna_fin.banco WHERE codigo_banco = 341").toInt(), numero);
    EXPECT_EQ(tela->BoletosDaExecucao().size(), 1);
}

// A batch of runs, one title each: key list 10 holds the batch, each run
// issues only its title, with the row of the batch's one reading of the
// list; a title asked again is read anew, a title outside the batch as a
// run over the key list would.
TEST_F(RodadaBoletos, LoteDeRodadasUmTituloCadaComUmaLeitura) {
    Titulos({8399});
    auto valor = [](qint64 titulo) {
        return testdb::Scalar("SELECT string_agg(valor_boleto::text, ' ' ORDER BY id_titulo_receber_boleto) FROM "
                              "vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = $1",
                              {titulo})
            .toString();
    };
    {
        TitulosDaRodadaBoleto lote({8302, 8301});
        EXPECT_EQ(TitulosDaRodadaBoleto::Atual(), &lote);
        EXPECT_EQ(frametest::Valor(host, "SELECT string_agg(numero::text, ' ' ORDER BY numero) FROM vorna.clausula_in "
                                         "WHERE chave = 10"),
                  "8301 8302");
        tela->SomenteTitulo = 8302;
        ASSERT_TRUE(Gera(true));
        EXPECT_EQ(Guardados(8302), 1);
        EXPECT_EQ(Guardados(8301), 0);
        EXPECT_EQ(tela->NumeroBoletoTitulo, "1001");
        ASSERT_EQ(tela->BoletosDaExecucao().size(), 1);
        // another station changes 8301 after the batch read the list
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET valor = 900 WHERE sequencial_titulo_receber = 8301");
        tela->SomenteTitulo = 8301;
        ASSERT_TRUE(Gera(true));
        EXPECT_EQ(tela->NumeroBoletoTitulo, "1002");
        EXPECT_EQ(valor(8301), "1500.00");
        // asked again: the list read anew (8302 settled meanwhile)
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_baixa = current_date WHERE sequencial_titulo_receber = 8302");
        ASSERT_TRUE(Gera(true));
        EXPECT_EQ(valor(8301), "1500.00 900.00");
        EXPECT_EQ(tela->NumeroBoletoTitulo, "1002");   // the title keeps its number
        // that reading has no row for the settled title
        tela->SomenteTitulo = 8302;
        try {
            Gera(true);
            ADD_FAILURE() << "a settled title has no slip";
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), "Não há boletos a serem impressos!");
        }
        EXPECT_EQ(Guardados(8302), 1);
    }
    EXPECT_EQ(TitulosDaRodadaBoleto::Atual(), nullptr);
    // outside a batch: the title alone out of the key list
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_baixa = NULL WHERE sequencial_titulo_receber = 8302");
    Titulos({8301, 8302});
    tela->SomenteTitulo = 8302;
    ASSERT_TRUE(Gera(true));
    EXPECT_EQ(Guardados(8302), 2);
    EXPECT_EQ(Guardados(8301), 2);
    ASSERT_EQ(tela->BoletosDaExecucao().size(), 1);
}

// Two titles: each numbered in turn, each slip of its own (nothing of the
// first kept on the second), both merged into two pages.
TEST_F(RodadaBoletos, DoisTitulosDoisBoletos) {
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET desconto = 10, data_desconto = '2026-12-20' "
                 "WHERE sequencial_titulo_receber = 8301");
    Titulos({8302, 8301});
    ASSERT_TRUE(Gera(true));
    ASSERT_EQ(tela->BoletosDaExecucao().size(), 2);
    EXPECT_EQ(testdb::Scalar("SELECT numero_titulo_banco FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8302")
                  .toString(),
              "1002");
    const auto linhas = testdb::Rows("SELECT sequencial_titulo_receber, mensagem_completa FROM "
                                     "vorna_fin.titulo_receber_boleto ORDER BY sequencial_titulo_receber");
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(Executa("pdfinfo", {os::CaminhoTemporarioPrivado("Merge.pdf")}).contains(QRegularExpression("Pages:\\s+2")),
              true);
}

TEST_F(RodadaBoletos, MensagensDaRodada) {
    auto mensagem = [this](bool regerar) {
        try {
            Gera(regerar);
        } catch (const data::Exception &e) {
            return e.Message();
        }
        return QString("(sem erro)");
    };
    Titulos({});
    EXPECT_EQ(mensagem(true), "Não há boletos a serem impressos!");
    Titulos({8301});
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 8301");
    EXPECT_EQ(mensagem(true), "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de "
                              "Saída não autorizada!");
    EXPECT_EQ(Guardados(8301), 0);
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET situacao_aprovacao = NULL, codigo_banco = NULL "
                 "WHERE sequencial_titulo_receber = 8301");
    EXPECT_EQ(mensagem(true), "O título referente a nota  não esta relacionado a nenhum banco!");
    // Outside the title screens the message is shown and the run ends silently.
    tela->ImpressaoBoletoPelaTelaTituloReceber = false;
    Titulos({});
    ui::ScriptedDialogs dialogos;
    EXPECT_THROW(Gera(true), data::EAbort);
    EXPECT_EQ(dialogos.Texts(), QStringList{"Não há boletos a serem impressos!"});
}

// The account's remark, its tags replaced: printed as one instruction line,
// stored split at its full stops.
TEST_F(RodadaBoletos, ObservacaoDaContaComTags) {
    testdb::Exec("UPDATE vorna_fin.banco SET observacao_boleto = 'Remark of the bank.' WHERE codigo_banco = 341");
    testdb::Exec("UPDATE vorna_fin.conta_corrente SET utiliza_observacao_boleto = 1, observacao_boleto = "
                 "'Não receber após o vencimento. Multa de <multa>% ao cliente <codigo cliente>. resto' "
                 "WHERE sequencial_conta_corrente = 8301");
    Titulos({8301});
    ASSERT_TRUE(Gera(true));
    const auto linhas = testdb::Rows("SELECT linha_instrucao_1, linha_instrucao_2, linha_instrucao_3 "
                                     "FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 8301");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0].toString(), "Não receber após o vencimento.");
    EXPECT_EQ(linhas[0][1].toString(), "Multa de 2,00% ao cliente 8301.");
    EXPECT_FALSE(linhas[0][2].isValid() && !linhas[0][2].toString().isEmpty());
    const QString texto = Executa("pdftotext", {"-layout", tela->BoletosDaExecucao().value(0), "-"}).simplified();
    EXPECT_TRUE(texto.contains("Não receber após o vencimento. Multa de 2,00% ao cliente 8301. resto"));
    EXPECT_EQ(tela->V_ObservacaoBoleto,
              "Não receber após o vencimento. Multa de <multa>% ao cliente <codigo cliente>. resto");
    // Without the account's own remark the bank's serves.
    testdb::Exec("UPDATE vorna_fin.conta_corrente SET utiliza_observacao_boleto = 0 WHERE sequencial_conta_corrente = 8301");
    ASSERT_TRUE(Gera(true));
    EXPECT_EQ(tela->V_ObservacaoBoleto, "Remark of the bank.");
}

// Storing the second of three fails: the first stays stored, the run ends
// there naming the second, the third is not built.
TEST_F(RodadaBoletos, FalhaAoGuardarOSegundoNomeiaOTitulo) {
    testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, "
                 "numero_titulo, data_emissao, data_vencimento, valor, codigo_banco, id_especie_cobranca) VALUES "
                 "(8303, 1, 8301, '123/3', '2026-12-01', '2027-02-28', 1500.00, 341, 8301)");
    testdb::Exec("CREATE OR REPLACE FUNCTION public.recusa_boleto_8302() RETURNS trigger LANGUAGE plpgsql AS $$ "
                 "BEGIN IF NEW.sequencial_titulo_receber = 8302 THEN RAISE EXCEPTION 'disco cheio'; END IF; "
                 "RETURN NEW; END $$");
    testdb::Exec("CREATE TRIGGER recusa_boleto_8302 BEFORE INSERT ON vorna_fin.titulo_receber_boleto "
                 "FOR EACH ROW EXECUTE FUNCTION public.recusa_boleto_8302()");
    Titulos({8301, 8302, 8303});
    QString mensagem;
    try {
        Gera(true);
    } catch (const data::Exception &e) {
        mensagem = e.Message();
    }
    testdb::Exec("DROP TRIGGER recusa_boleto_8302 ON vorna_fin.titulo_receber_boleto");
    EXPECT_TRUE(mensagem.startsWith("Boleto do título 8302 (123/2): ")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("disco cheio")) << mensagem.toStdString();
    EXPECT_EQ(Guardados(8301), 1);
    EXPECT_EQ(Guardados(8302), 0);
    EXPECT_EQ(Guardados(8303), 0);
    EXPECT_TRUE(shell->feito.isEmpty()); // nothing merged or opened
}

namespace {

class GerenciadorFalso : public IGerenciadorEDoc {
public:
    bool exibindo = false, nfse = false;
    QStringList log;
    bool Exibindo() const override { return exibindo; }
    bool AbaNFSeVisivel() const override { return nfse; }
    void exibirLog(const QString &t) override { log << t; }
};

} // namespace

// The e-document manager's run: the titles of the invoices in key 9; its
// service-invoice tab showing takes the titles of key 10 instead; a billing
// run that sends skips the titles whose kind issues no slip at billing.
TEST_F(RodadaBoletos, PeloGerenciadorDeDocumentos) {
    testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, autorizada) "
                 "VALUES (8301, 1, 4711, 1) ON CONFLICT DO NOTHING");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET sequencial_nota_saida = 8301 WHERE sequencial_titulo_receber = 8302");
    LimpaClausulaIn(9);
    InsereClausulaIn(9, 8301);
    Titulos({8301});
    GerenciadorFalso falso;
    IGerenciadorEDoc *anterior = DefineGerenciadorEDoc(&falso);
    ASSERT_TRUE(tela->GerenciarGeracaoBoleto(opVisualizar, true, false));
    EXPECT_EQ(Guardados(8302), 1); // the invoice's title
    EXPECT_EQ(Guardados(8301), 0);
    EXPECT_EQ(testdb::Scalar("SELECT origem FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 8302")
                  .toString(),
              "A");
    falso.exibindo = falso.nfse = true;
    ASSERT_TRUE(tela->GerenciarGeracaoBoleto(opVisualizar, true, false));
    EXPECT_EQ(Guardados(8301), 1); // key 10's title
    EXPECT_EQ(Guardados(8302), 1);

    // Sending: stored slips are reused, nothing is built again.
    falso.exibindo = falso.nfse = false;
    shell->feito.clear();
    ASSERT_TRUE(tela->GerenciarGeracaoBoleto(opReenviar, true, false));
    EXPECT_EQ(Guardados(8302), 1);
    EXPECT_EQ(shell->feito, QStringList{"abrir Merge.pdf"});

    // A kind that issues no slip at billing: built and stored, not sent, nothing merged.
    testdb::Exec("UPDATE vorna_fin.especie_cobranca SET nao_emite_boleto_faturamento = 1 WHERE id_especie_cobranca = 8301");
    testdb::Exec("DELETE FROM vorna_fin.titulo_receber_boleto");
    shell->feito.clear();
    tela->GerenciarGeracaoBoleto(opEnviar, true, false);
    EXPECT_EQ(Guardados(8302), 1);
    EXPECT_TRUE(tela->BoletosDaExecucao().isEmpty());
    EXPECT_TRUE(shell->feito.isEmpty());
    DefineGerenciadorEDoc(anterior);
}

// EnviaBoletoApenasSeNaoExistir 1: a title whose slip is stored is neither
// listed nor printed; 0: every title is.
TEST_F(RodadaBoletos, EnviaApenasSeNaoExistir) {
    Titulos({8301});
    ASSERT_TRUE(Gera(true));
    tela->EnviaBoletoApenasSeNaoExistir = 1;
    shell->feito.clear();
    Gera(false);
    EXPECT_TRUE(tela->BoletosDaExecucao().isEmpty());
    EXPECT_TRUE(shell->feito.isEmpty());
    tela->EnviaBoletoApenasSeNaoExistir = 0;
    ASSERT_TRUE(Gera(false));
    EXPECT_EQ(tela->BoletosDaExecucao().size(), 1);
    EXPECT_EQ(shell->feito, QStringList{"abrir Merge.pdf"});
}

namespace {

// Company 1 sends slips by e-mail from the template of process 8301; client
// 8301 is entity 8301 with two financial addresses and one of another kind.
void ConfiguraEmail(bool remetente, bool destinatarios) {
    testdb::Exec("DELETE FROM vorna.notificacao_anexo");
    testdb::Exec("DELETE FROM vorna.notificacao");
    testdb::Exec("DELETE FROM vorna_fin.parametros WHERE id_parametro = 8301");
    testdb::Exec("DELETE FROM vorna.auto_texto WHERE id_auto_texto = 8301");
    testdb::Exec("DELETE FROM vorna.processo_notificacao WHERE id_processo_notificacao = 8301");
    testdb::Exec("DELETE FROM vorna_ven.entidade_email WHERE id_entidade = 8301");
    testdb::Exec("UPDATE vorna_fin.cliente SET id_entidade = NULL WHERE id_entidade = 8301");
    testdb::Exec("DELETE FROM vorna_ven.entidade WHERE id_entidade = 8301");
    testdb::Exec("INSERT INTO vorna.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
                 "VALUES (8301, 'Boletos', $1)",
                 {remetente ? QVariant("cobranca@frigorifico.example") : QVariant()});
    testdb::Exec("INSERT INTO vorna.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
                 "(8301, 8301, 'Boleto de <CLIENTE_RAZAO_SOCIAL>', 'Vencimento <TITULO_DATA_VENCIMENTO>: <LISTA_ANEXO>')");
    testdb::Exec("INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, enviar_email_boleto, id_auto_texto) "
                 "VALUES (8301, 1, 1, 8301)");
    testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, nome, cpf_cnpj) "
                 "VALUES (8301, 8301, 'J', 'Açougue Central', '11222333000181')");
    testdb::Exec("UPDATE vorna_fin.cliente SET id_entidade = 8301 WHERE codigo_cliente = 8301");
    if (destinatarios)
        testdb::Exec("INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
                     "(83011, 8301, 'FI', 'financeiro@acougue.example'), (83012, 8301, 'CP', 'compras@acougue.example'), "
                     "(83013, 8301, 'FI', 'contas@acougue.example')");
}

} // namespace

// A built slip sent by e-mail: one notice to both financial addresses, the
// template's tags filled, the slip attached.
TEST_F(RodadaBoletos, AvisoPorEmailComOBoleto) {
    ConfiguraEmail(true, true);
    Titulos({8301});
    ASSERT_TRUE(tela->GerarBoleto("M", "N", 0, QDate(2026, 12, 28), "", true, true, false));
    const auto avisos = testdb::Rows("SELECT remetente, destinatario, assunto, mensagem, tabela, chave, "
                                     "id_processo_notificacao FROM vorna.notificacao");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0][0].toString(), "cobranca@frigorifico.example");
    EXPECT_EQ(avisos[0][1].toString(), "financeiro@acougue.example;contas@acougue.example");
    EXPECT_EQ(avisos[0][2].toString(), "Boleto de Açougue Central");
    const QString arquivo = QFileInfo(tela->BoletosDaExecucao().value(0)).fileName();
    EXPECT_EQ(avisos[0][3].toString(), "Vencimento 28/12/2026: " + arquivo);
    EXPECT_EQ(avisos[0][4].toString(), "VORNA_FIN.TITULO_RECEBER");
    EXPECT_EQ(avisos[0][5].toString(), "8301");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.notificacao_anexo").toInt(), 1);

    // Not sending touches nothing.
    EXPECT_TRUE(tela->GerarNotificacaoEnvioBoleto(8301, false));
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.notificacao").toInt(), 1);
}

// Without a sender or recipients there is no notice and the title fails; the
// e-document manager's log says why, for every title.
TEST_F(RodadaBoletos, AvisoSemRemetenteOuDestinatario) {
    struct Caso {
        bool remetente, destinatarios;
        QStringList log;
    } casos[] = {
        {false, true, {"É necessário informar o email do remetente(Processo Notificação 1) para a NFe "}},
        {true, false, {"É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe "}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.remetente);
        ConfiguraEmail(c.remetente, c.destinatarios);
        EXPECT_FALSE(tela->GerarNotificacaoEnvioBoleto(8301, "", true)); // outside the manager: False, no log
        GerenciadorFalso falso;
        IGerenciadorEDoc *anterior = DefineGerenciadorEDoc(&falso);
        EXPECT_FALSE(tela->GerarNotificacaoEnvioBoleto(8301, "", true));
        EXPECT_FALSE(tela->GerarNotificacaoEnvioBoleto(8301, "", true));
        DefineGerenciadorEDoc(anterior);
        EXPECT_EQ(falso.log, c.log + c.log);
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.notificacao").toInt(), 0);
    }
    // A run whose notice fails reports False, names the title and prints nothing.
    Titulos({8301});
    shell->feito.clear();
    EXPECT_FALSE(tela->GerarBoleto("M", "N", 0, QDate(2026, 12, 28), "", true, true, false));
    EXPECT_EQ(tela->TitulosComFalha, QList<qint64>{8301});
    EXPECT_TRUE(shell->feito.isEmpty());
    EXPECT_EQ(Guardados(8301), 1);
}

namespace {

// Records what the slip screen set and printed.
class CobreBemXFalso : public ICobreBemX {
public:
    struct Impressao {
        TContaCobreBemX conta;
        std::vector<TDocumentoCobreBemX> documentos;
    };
    static std::vector<Impressao> &Impressoes() {
        static std::vector<Impressao> v;
        return v;
    }
    qint64 MascaraNossoNumero() const override { return 10; }
    void ImprimeBoletosSemPreview(const TContaCobreBemX &c, const std::vector<TDocumentoCobreBemX> &d) override {
        Impressoes().push_back({c, d});
    }
};

} // namespace

// An account of the outside component: its title goes to the component
// (numbered, not stored), the next title is still built by the engine.
TEST_F(RodadaBoletos, ComponenteCobreBemX) {
    testdb::Exec("INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, caminho_imagens_cobrebemx) "
                 "VALUES (8302, 1, '/srv/cobrebemx') ON CONFLICT (id_parametro) DO NOTHING");
    testdb::Exec("UPDATE vorna_fin.parametros SET caminho_imagens_cobrebemx = '/srv/cobrebemx' WHERE codigo_empresa = 1");
    testdb::Exec("DELETE FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente = 8302");
    testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                 "numero_conta, digito_conta, codigo_cedente, digito_cedente, utiliza_cobrebemx) "
                 "VALUES (8302, 8301, 1, '99999', '1', '555', '2', 1)");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET sequencial_conta_corrente = 8302, mora_diaria = 1.5, "
                 "multa = 2 WHERE sequencial_titulo_receber = 8301");
    testdb::Exec("UPDATE vorna_fin.banco SET html_boleto_cobrebemx = NULL WHERE codigo_banco = 341");
    Titulos({8301, 8302});

    // Without the component the title is refused before it is numbered.
    EXPECT_EQ([&] {
        try {
            Gera(true);
        } catch (const data::Exception &e) {
            return e.Message();
        }
        return QString("(sem erro)");
    }(),
              "A conta 99999-1 do banco 341 imprime os boletos pelo componente CobreBemX, que não está disponível "
              "nesta instalação.");
    EXPECT_EQ(testdb::Scalar("SELECT numero_boleto FROM vorna_fin.banco WHERE codigo_banco = 341").toInt(), 1000);

    CobreBemXFalso::Impressoes().clear();
    auto anterior = DefineFabricaCobreBemX([] { return std::make_unique<CobreBemXFalso>(); });
    tela->Calculo_Mora = "METODO_C";
    tela->Calculo_Multa = "METODO_A";
    ASSERT_TRUE(Gera(true));
    DefineFabricaCobreBemX(anterior);
    ASSERT_EQ(CobreBemXFalso::Impressoes().size(), 1u);
    const auto &imp = CobreBemXFalso::Impressoes().front();
    EXPECT_EQ(imp.conta.CodigoAgencia, "0057-1");
    EXPECT_EQ(imp.conta.NumeroContaCorrente, "99999-1");
    EXPECT_EQ(imp.conta.CodigoCedente, "5552");
    EXPECT_EQ(imp.conta.LayoutBoleto, "CarnetReciboTopo");
    EXPECT_EQ(imp.conta.ArquivoLogotipo, "/srv/cobrebemx/BannerCBX.gif");
    ASSERT_EQ(imp.documentos.size(), 1u);
    const auto &d = imp.documentos.front();
    EXPECT_EQ(d.NossoNumero, "1001");
    EXPECT_TRUE(d.CalculaDacNossoNumero);
    EXPECT_EQ(d.NomeSacado, "Açougue Central");
    EXPECT_EQ(d.CNPJSacado, "11222333000181");
    EXPECT_EQ(d.ValorDocumento, data::Currency::Parse("1500"));
    EXPECT_EQ(d.PercentualJurosDiaAtraso, data::Currency::Parse("1.5")); // interest as a percentage
    EXPECT_EQ(d.ValorJurosDiaAtraso, data::Currency());
    EXPECT_EQ(d.PercentualMultaAtraso, data::Currency::Parse("2"));
    EXPECT_EQ(Guardados(8301), 0);  // the component's slip is not stored
    EXPECT_EQ(Guardados(8302), 1);  // the next title is built all the same
    EXPECT_EQ(tela->BoletosDaExecucao().size(), 1);
}

// The slip files a run writes to the private folder go once used: at the next
// run and when the form goes; the stored slips stay, and a merged file opened
// for viewing is left to the viewer.
TEST_F(RodadaBoletos, ArquivosDaRodadaApagadosDepoisDeUsados) {
    Titulos({8301, 8302});
    ASSERT_TRUE(Gera(true));
    const QStringList primeira = tela->BoletosDaExecucao();
    ASSERT_EQ(primeira.size(), 2);
    for (const QString &a : primeira) EXPECT_TRUE(QFileInfo::exists(a)) << a.toStdString();
    QString juntado = os::CaminhoTemporarioPrivado("Merge.pdf");
    EXPECT_TRUE(QFileInfo::exists(juntado));

    // one stored slip reused and printed: the first run's files went first
    tela->Imprimir = 1;
    Titulos({8301});
    ASSERT_TRUE(Gera(false));
    const QStringList segunda = tela->BoletosDaExecucao();
    ASSERT_EQ(segunda.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(segunda[0]));
    for (const QString &a : primeira)
        if (a != segunda[0]) EXPECT_FALSE(QFileInfo::exists(a)) << a.toStdString();
    tela.reset();
    for (const QString &a : segunda) EXPECT_FALSE(QFileInfo::exists(a)) << a.toStdString();
    EXPECT_FALSE(QFileInfo::exists(juntado));   // printed
    EXPECT_EQ(Guardados(8301), 1);
    EXPECT_EQ(Guardados(8302), 1);
}

// The rebate of a slip is its title's rebate instructions (those taking it
// off negative, complements read with "." or ",", a text that is no number
// as 0, instructions the bank is not sent left out); the portfolio gives the
// protest days and the protest date after the due date.
TEST_F(RodadaBoletos, AbatimentoDasInstrucoesEProtestoDaCarteira) {
    auto limpa = [] {
        testdb::Exec("DELETE FROM vorna_fin.instrucao_titulo WHERE sequencial_titulo_receber = 8301");
        testdb::Exec("DELETE FROM vorna_fin.instrucao_banco WHERE codigo_banco = 341");
        testdb::Exec("DELETE FROM vorna_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca BETWEEN 8301 AND 8304");
        testdb::Exec("DELETE FROM vorna_fin.carteira WHERE codigo_carteira = 8301");
    };
    limpa();
    auto fim = qScopeGuard(limpa);
    testdb::Exec("INSERT INTO vorna_fin.carteira (codigo_carteira, descricao, codigo_banco, carteira, dias_protesto) "
                 "VALUES (8301, 'Simples', 341, '109', 5)");
    testdb::Exec("INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, "
                 "tipo_complemento, tipo_modificacao) VALUES (8301, 'Abatimento', 'A', 'N', 'A'), "
                 "(8302, 'Cancela abatimento', 'A', 'N', 'S'), (8303, 'Abatimento não enviado', 'A', 'N', 'A'), "
                 "(8304, 'Prorrogação', 'V', 'N', 'A')");
    testdb::Exec("INSERT INTO vorna_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, nao_enviar) "
                 "VALUES (341, 8303, 1)");
    const struct {
        const char *instrucoes;   // (instruction, complement) pairs of title 8301
        const char *abatimento;
    } casos[] = {
        {"", "0"},
        {"(8301, '10,50')", "10.50"},
        {"(8301, ' 10.50 '), (8302, '0,5')", "10.00"},
        {"(8301, 'dez'), (8301, ''), (8301, '3')", "3"},
        {"(8301, '2'), (8303, '99'), (8304, '7')", "2"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.instrucoes);
        testdb::Exec("DELETE FROM vorna_fin.instrucao_titulo WHERE sequencial_titulo_receber = 8301");
        if (*c.instrucoes)
            testdb::Exec(QString("INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, "
                                 "sequencial_titulo_receber, codigo_instrucao_cobranca, complemento) "
                                 "SELECT 83000 + row_number() OVER (), 8301, i, c FROM (VALUES %1) v(i, c)")
                             .arg(c.instrucoes));
        EXPECT_EQ(testdb::Scalar("SELECT pkg_titulo_receber.desconto_abatimento(8301, 341) = $1::numeric",
                                 {QString(c.abatimento)})
                      .toBool(),
                  true);
    }
    testdb::Exec("UPDATE vorna_fin.conta_corrente SET utiliza_observacao_boleto = 1, observacao_boleto = "
                 "'Abater R$ <valor abatimento>. Protestar em <dias protesto> dias, em <data protesto>.' "
                 "WHERE sequencial_conta_corrente = 8301");
    Titulos({8301});
    ASSERT_TRUE(Gera(true));
    const auto linhas = testdb::Rows("SELECT linha_instrucao_1, linha_instrucao_2 FROM vorna_fin.titulo_receber_boleto "
                                     "WHERE sequencial_titulo_receber = 8301");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0].toString(), "Abater R$ 2,00.");
    EXPECT_EQ(linhas[0][1].toString(), "Protestar em 5 dias, em 02/01/2027.");
}

// The database's amount in words says what the form's TExtenso says, cent
// for cent; the amount rounds to the cent half away from zero.
TEST_F(RodadaBoletos, ExtensoDoBancoIgualAoDoFormulario) {
    const qint64 centavos[] = {0,         1,         45,        100,        150,         10000,      10100,
                               21537,     100000,    101500,    150000,     123400,      200000000,  100000000,
                               100000001, 150000000, 123456789, 1100000000, 100000000000, 100100000, 1000000000000,
                               -250};
    for (qint64 c : centavos) {
        SCOPED_TRACE(c);
        EXPECT_EQ(testdb::Scalar("SELECT vorna.extenso($1::numeric / 100)", {c}).toString(), ValorPorExtenso(c));
    }
    EXPECT_EQ(testdb::Scalar("SELECT vorna.extenso(10.005)").toString(), ValorPorExtenso(1001));
    EXPECT_EQ(testdb::Scalar("SELECT vorna.extenso(NULL)").toString(), "zero reais");
}

// A slip built for a credit-bureau item is kept on the item, and nothing is
// written of it on the title.
TEST_F(RodadaBoletos, BoletoDoItemSerasaGuardadoNoItem) {
    testdb::Exec("DELETE FROM vorna_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 8301");
    testdb::Exec("DELETE FROM vorna_fin.serasa_pefin WHERE id_serasa_pefin = 8301");
    testdb::Exec("INSERT INTO vorna_fin.serasa_pefin (id_serasa_pefin, codigo_empresa) VALUES (8301, 1)");
    testdb::Exec("INSERT INTO vorna_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, codigo_empresa, "
                 "indicador_tipo_comunicado) VALUES (8301, 8301, 1, 'B')");
    testdb::Exec("UPDATE vorna_fin.banco SET observacao_boleto = 'Pagável até o vencimento.' WHERE codigo_banco = 341");
    tela->ID_SERASA_PEFIN_ITEM = 8301;
    Titulos({8301});
    ASSERT_TRUE(Gera(true));
    EXPECT_EQ(Guardados(8301), 0);
    EXPECT_TRUE(testdb::Scalar("SELECT linha_digitavel_boleto FROM vorna_fin.titulo_receber "
                               "WHERE sequencial_titulo_receber = 8301").isNull());
    const auto item = testdb::Rows("SELECT length(boleto_impresso) > 0, nome_arquivo, length(linha_digitavel), "
                                   "linha_instrucao_1, local_pagamento IS NOT NULL "
                                   "FROM vorna_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 8301");
    ASSERT_EQ(item.size(), 1);
    EXPECT_TRUE(item[0][0].toBool());
    EXPECT_EQ(item[0][1].toString(), QFileInfo(tela->BoletosDaExecucao().value(0)).fileName());
    EXPECT_EQ(item[0][2].toInt(), 54);
    EXPECT_EQ(item[0][3].toString(), "Pagável até o vencimento.");
    EXPECT_TRUE(item[0][4].toBool());
}
