// "erp-host pamcard": the demo registry's freight-card address reaches the
// stand-in that fake-services serves, started on a free port of the loopback.
#include "ServicosDemoTeste.h"

namespace {

// Binds the subcommand name, so each test passes only the arguments that follow "pamcard" on the
// command line.
class PamCardDemo : public teste::ComandoComServicos {
protected:
    int Comando(const QStringList &args) { return ComandoComServicos::Comando("pamcard", args); }
};

TEST_F(PamCardDemo, PrintsTheResultCodeAndTheReturnedFields) {
    EXPECT_EQ(Comando({"--contexto", "FindCard", "--cnpj", "12457836000107", "--cartao", "6036123456789012"}), 0)
        << saida.join("\n").toStdString();
    // QStringList::value gives an empty string past the end, so output that is too short fails the
    // comparison instead of aborting the run.
    EXPECT_EQ(saida.value(0), "codigoResultado: 0");
    EXPECT_TRUE(saida.contains(QString::fromUtf8("  mensagem.descricao - Cartão localizado")))
        << saida.join("\n").toStdString();
    EXPECT_EQ(saida.value(7), "  viagem.cartao.status.descricao - ATIVO");

    // Exit code 1 goes with a request the service answered badly or refused, 2 with a context the
    // command itself turns down by printing its usage.
    const struct {
        QStringList args;
        int rc;
        const char *linha;
    } casos[] = {
        {{"--contexto", "FindCard", "--cartao", "6036999999999999"}, 1, "codigoResultado: 1"},
        {{"--contexto", "FindCard", "--cartao", "0000000000000000"}, 1,
         "FALHOU: O serviço recusou a operação execute"},
        {{"--contexto", "Consulta"}, 2, "uso: erp-host pamcard"},
    };
    // Reading index 0 after each call relies on saida holding the lines of the latest run alone.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(Comando(c.args), c.rc);
        EXPECT_TRUE(saida.value(0).startsWith(QString::fromUtf8(c.linha))) << saida.join("\n").toStdString();
    }
}

} // namespace
