// Start-up registration of the four port types, and the model's fidelity check.
#include "soap/freight/Freight.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using soap::Registry;
using soap_freight::Port;

// Pins the size of each port type's registration, so a change in the model that adds or drops an
// entry has to be matched in this table. The column calls is not the sum of the others: those of
// ICargas add up to 920, against 1056 calls.
TEST(FreightRegistration, StartUpRegistersEachPortTypesCounts) {
    const struct {
        const char *port;
        int operations, params, returns, arrays, enumerations, contracts, itemNames, calls;
    } expected[] = {
        {"ICargas", 101, 187, 101, 89, 91, 234, 117, 1056},
        {"INFe", 34, 82, 34, 30, 50, 87, 32, 405},
        {"ICTe", 42, 110, 42, 49, 62, 119, 53, 557},
        {"IMDFe", 11, 28, 11, 17, 32, 47, 21, 206},
    };
    // The list is compared in order, so the ports' sequence is fixed as well as their names.
    EXPECT_EQ(Registry::Instance().Ports(), QStringList({"ICargas", "INFe", "ICTe", "IMDFe"}));
    for (const auto &e : expected) {
        SCOPED_TRACE(e.port);
        const soap::RegistrationCounts c = Registry::Instance().Counts(e.port);
        EXPECT_EQ(c.operations, e.operations);
        EXPECT_EQ(c.params, e.params);
        EXPECT_EQ(c.returns, e.returns);
        EXPECT_EQ(c.arrays, e.arrays);
        EXPECT_EQ(c.enumerations, e.enumerations);
        EXPECT_EQ(c.records, e.contracts);
        EXPECT_EQ(c.itemNames, e.itemNames);
        EXPECT_EQ(c.calls, e.calls);
        // Each counted call has to have left one entry.
        EXPECT_EQ(Registry::Instance().Entries(e.port).size(), e.calls);
    }
}

// Initialize lowers the counter by one and Finalize raises it by one, so the test walks from -1 to
// -2, up to 0 and back to -1. The entries must stay the same all along.
TEST(FreightRegistration, ASecondInitAddsNothingAndFinalisationLeavesAll) {
    const soap::RegistrationCounts before = Registry::Instance().Counts("ICargas");
    soap::ProxyLifecycle &p = soap_freight::Proxy(Port::ICargas);
    EXPECT_EQ(p.counter(), -1); // the library's start-up ran it once
    p.Initialize();
    EXPECT_EQ(p.counter(), -2);
    p.Finalize();
    p.Finalize();
    EXPECT_EQ(p.counter(), 0);
    EXPECT_EQ(Registry::Instance().Counts("ICargas").calls, before.calls);
    // The proxy outlives this test, so the counter has to end at -1 again; otherwise a repeated
    // run in the same process would fail at its first check.
    p.Initialize(); // as the start-up left it
    EXPECT_EQ(Registry::Instance().Counts("ICargas").calls, before.calls);
}

TEST(FreightRegistration, SharedTypesHaveOneNamespaceAndActionsNameTheirPort) {
    const QString dc = "http://schemas.datacontract.org/2004/07/";
    for (const char *port : {"ICargas", "INFe", "ICTe", "IMDFe"}) {
        SCOPED_TRACE(port);
        EXPECT_NE(Registry::Instance().FindRecord(port, dc + "DUV.WebService", "RetornoOfboolean"), nullptr);
    }
    const soap::PortDesc &cargas = soap_freight::Descriptor(Port::ICargas);
    // The action is the service namespace, the port's name and the operation's name joined by a
    // slash. FindOperation's result is dereferenced unchecked, so the name must exist in the port.
    EXPECT_EQ(soap::SoapAction(cargas, *soap::FindOperation(cargas, u"GerarEncaixeRetira")),
              "http://tempuri.org/ICargas/GerarEncaixeRetira");
    const soap::PortDesc &nfe = soap_freight::Descriptor(Port::INFe);
    EXPECT_EQ(soap::SoapAction(nfe, nfe.operations[0]),
              QString("http://tempuri.org/INFe/") + nfe.operations[0].name);
    // The enumeration and the contract UnidadeMedida, each in its namespace.
    for (const char *port : {"ICargas", "ICTe"}) {
        SCOPED_TRACE(port);
        EXPECT_NE(Registry::Instance().FindEnum(port, dc + "Dominio.Enumeradores", "UnidadeMedida"), nullptr);
        EXPECT_NE(Registry::Instance().FindRecord(port, dc + "Dominio.ObjetosDeValor.Embarcador.CTe",
                                                  "UnidadeMedida"),
                  nullptr);
    }
    // An int parameter has no registration; a string one is registered nillable.
    int intParams = 0;
    // Parameter entries are named operation.parameter, so the search needs both parts.
    for (const soap::Registration &r : Registry::Instance().Entries("ICargas"))
        if (r.what == soap::Registration::What::Param &&
            r.name == "AlterarQuantidadeContainerBooking.novaQuantidade")
            ++intParams;
    EXPECT_EQ(intParams, 0);
}

namespace {

// Runs the model's checker and returns its exit code, or -1 when it crashed, which matches neither
// the 0 nor the 1 the test expects. The output holds standard output followed by standard error.
// The -B option keeps Python from writing bytecode into the source tree.
int RunCheck(const QString &model, QString *output) {
    QProcess p;
    p.start("python3", {"-B", ERP_SOURCE_DIR "/src/soap/freight/model/check_model.py", model});
    p.waitForFinished(120000);
    *output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

TEST(FreightModel, TheCheckPassesOnTheModelAndFailsOnDamagedCopies) {
    QFile f(ERP_SOURCE_DIR "/src/soap/freight/model/freight.model");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString model = QString::fromUtf8(f.readAll());
    QString out;
    EXPECT_EQ(RunCheck(f.fileName(), &out), 0) << out.toStdString();

    QTemporaryDir dir;
    // The line break in the search text keeps it from matching a longer name that begins with
    // Averbacao.
    const qsizetype rec = model.indexOf("record Averbacao\n");
    // Finds the line break before the following record and steps past it, so that removing next -
    // rec characters takes out exactly one whole record.
    const qsizetype next = model.indexOf("\nrecord ", rec + 1) + 1;
    ASSERT_GT(rec, 0);
    // Each case damages the text in one way and names the finding the checker must print. The
    // dropped literal leaves the stated count at 2 with one name behind it, hence "1, expected 2".
    // The last case swaps two neighbouring names whose rows are otherwise alike.
    const struct {
        const char *name;
        QString text;
        const char *finding;
    } cases[] = {
        {"a dropped record", QString(model).remove(rec, next - rec), "Averbacao"},
        {"a dropped literal", QString(model).replace("| 2 | Definitiva, Provisoria", "| 2 | Definitiva"),
         "count of FormaAverbacaoCTE: 1, expected 2"},
        {"a duplicated member",
         QString(model).replace("| CNPJSeguradora | string | optional, nillable |  |\n",
                                "| CNPJSeguradora | string | optional, nillable |  |\n"
                                "| CNPJSeguradora | string | optional, nillable |  |\n"),
         "member CNPJSeguradora twice"},
        {"a member out of order",
         QString(model).replace("| CNPJResponsavel | string | optional, nillable |  |\n| CNPJSeguradora |",
                                "| CNPJSeguradora | string | optional, nillable |  |\n| CNPJResponsavel |"),
         "members not in ordinal order"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A replacement that matches nothing leaves the text as it was. This stops the test there,
        // with the case's name, when the model's wording has moved on.
        ASSERT_NE(c.text, model);
        QFile copy(dir.filePath("copia.model"));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copy.write(c.text.toUtf8());
        // Closing flushes the copy, which the checker reads from another process.
        copy.close();
        EXPECT_EQ(RunCheck(copy.fileName(), &out), 1) << out.toStdString();
        // Python also exits with 1 on an uncaught exception, so the finding's text is what shows
        // that the checker saw the damage.
        EXPECT_TRUE(out.contains(c.finding)) << out.toStdString();
    }
}
