/*
 * Supplies the texts, the refusals and the lookup step behind the client's collection kinds. One
 * table of code and text pairs feeds both the C++ spelling and the SQL CASE, so a kind added there
 * reads the same in both.
 */
#include "entities/kinds/client/PreferenciasCliente.h"

#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

#include <array>
#include <utility>

namespace {
const std::array<std::pair<const char *, const char *>, 3> kTipos = {
    {{"CO", "Cobrança"}, {"CA", "Carteira"}, {"CH", "Cheque-Pré"}}};
const char *const kAVista = "À Vista";
} // namespace

namespace cliente {

QString TipoCobranca(const QString &tipo) {
    // The match is exact: "co" or "CO " falls through to the default text.
    for (const auto &[codigo, texto] : kTipos)
        if (tipo == QLatin1String(codigo)) return QString::fromUtf8(texto);
    return QString::fromUtf8(kAVista);
}

QString TipoCobrancaSql(const QString &coluna) {
    QString s = QStringLiteral("CASE ") + coluna;
    // The texts are placed between single quotes as they are, so an entry of kTipos must hold no
    // apostrophe.
    for (const auto &[codigo, texto] : kTipos)
        s += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QLatin1String(codigo), QString::fromUtf8(texto));
    return s + QStringLiteral(" ELSE '%1' END").arg(QString::fromUtf8(kAVista));
}

QString DescricaoPadrao(int padrao) {
    return padrao == 1 ? QStringLiteral("Sim") : QStringLiteral("Não");
}

std::optional<QString> RecusaEspeciePadrao(int padrao, const QVariant &idEspecie, const QString &descricao,
                                           const QVariant &permitePadrao) {
    // Emptiness is tested before toInt, which would read an empty flag as 0 and refuse a kind that
    // was not found.
    if (padrao != 1 || !permitePadrao.isValid() || permitePadrao.isNull() ||
        permitePadrao.toString().trimmed().isEmpty() || permitePadrao.toInt() != 0)
        return std::nullopt;
    return QStringLiteral("A Espécie de cobrança ") + idEspecie.toString() + QStringLiteral(" - ") + descricao +
           QStringLiteral(", não possui permissão para ser utilizada como padrão! Por favor, verifique!");
}

QString AvisoSegundaEspeciePadrao() {
    return QStringLiteral("ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! Por favor "
                          "verifique.");
}

bool ComplementoDigitavel(const QVariant &tipoComplemento) {
    return tipoComplemento.toString() != QLatin1String("V");
}

void PesquisaCodigoDialogo(ui::TDBEdit *edit, data::TDataSet *d, const QString &campo, const QString &sql,
                           const std::function<void()> &saida) {
    if (edit->CanFocus()) edit->SetFocus();
    if (!F_PesquisaGlobal || !d) return;
    F_PesquisaGlobal->Query->SetSQLText(sql);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    // Editing starts only once a code was chosen, so a cancelled lookup leaves the row as it was.
    // The exit step runs last and finds the new code in the field.
    if (!basecomum::EmEdicao(d)) d->Edit();
    d->FieldByName(campo).SetValue(v);
    saida();
}

} // namespace cliente
