/*
 * Builds the dialog for one dependant and holds the checks made on it. The CPF is tested at two
 * moments: on leaving the field the dialog merely warns, while ConfereDependente, meant to run
 * before the post, throws and so refuses the row. Both obey the same setting, read again each
 * time. The kinship codes 1 to 8 are turned into text in one place, which also fills the radio
 * group.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Dependente.h"

#include "entities/core/ConstrutorTela.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/CheckCPF.h"

#include <array>

using namespace ui;

namespace {
// The position is the stored code minus one, so reordering this list would change the meaning of
// rows already saved.
const std::array<const char *, 8> kGraus = {"Filho(a)", "Pais",   "Irmão(a)", "Avós",
                                            "Neto(a)",  "Sobrinho(a)", "Conjuge", "Outros"};
// A blank CPF passes, as the field is optional. The checker has no owner and lives on the stack,
// so it is gone on return.
bool CPFValido(const QString &cpf) {
    if (cpf.trimmed().isEmpty()) return true;
    TCheckCPF c(nullptr);
    c.SetCPF(cpf.trimmed());
    return c.Valid();
}
} // namespace

namespace cliente {

// Degree 7 reads index 6, "Conjuge"; 0, 9 or any other value outside the range gives an empty text
// instead of reading past the array.
QString Parentesco(int grau) {
    return grau >= 1 && grau <= 8 ? QString::fromUtf8(kGraus[size_t(grau - 1)]) : QString();
}

void ConfereDependente(data::TDataSet *d) {
    if (LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1 &&
        !CPFValido(d->FieldByName(QStringLiteral("CPF")).AsString()))
        throw data::Exception(QStringLiteral("CPF inválido !"));
    data::TField &nascimento = d->FieldByName(QStringLiteral("DATA_NASCIMENTO"));
    // Drops the time of day. The null test keeps an empty birth date empty.
    if (!nascimento.IsNull()) nascimento.SetValue(nascimento.AsDateTime().date());
}

} // namespace cliente

TF_Entidade2_Cliente_Dependente::TF_Entidade2_Cliente_Dependente(TComponent *AOwner, data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_dependente")) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Dependente"));
    SetCaption(QStringLiteral("Detalhe Dependentes"));
    SetBounds(0, 0, 560, 330);
    const entidade::Construtor k{this, ds};
    // Puts a label at y and its edit 16 below: "Nome" at 48 has its edit at 64.
    auto campo = [&](const QString &nome, const QString &rotulo, const QString &field, int x, int y, int w) {
        k.Rotulo(this, rotulo, x, y, w);
        return k.Edit(this, QStringLiteral("dbe") + nome, field, x, y + 16, w);
    };
    dbeNome = campo(QStringLiteral("Nome"), QStringLiteral("Nome"), QStringLiteral("NOME"), 8, 48, 530);
    dbeNome->SetCharCase(ecUpperCase);
    dbeDataNascimento = campo(QStringLiteral("DataNascimento"), QStringLiteral("Data Nascimento"),
                              QStringLiteral("DATA_NASCIMENTO"), 8, 96, 110);
    dbeRG = campo(QStringLiteral("RG"), QStringLiteral("RG"), QStringLiteral("RG"), 126, 96, 130);
    dbeCPF = campo(QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("CPF"), 264, 96, 130);
    rgSexo = k.Radios(this, QStringLiteral("rgSexo"), QStringLiteral("Sexo"), QStringLiteral("SEXO"),
                      {QStringLiteral("Masculino"), QStringLiteral("Feminino")}, {QStringLiteral("M"), QStringLiteral("F")},
                      8, 144, 260, 44, 2);
    // The field is INATIVO, so the codes run against the caption: "Ativo" stores 0 and "Inativo"
    // stores 1.
    rgSituacao = k.Radios(this, QStringLiteral("rgSituacao"), QStringLiteral("Situação"), QStringLiteral("INATIVO"),
                          {QStringLiteral("Ativo"), QStringLiteral("Inativo")}, {QStringLiteral("0"), QStringLiteral("1")},
                          276, 144, 262, 44, 2);
    // Captions and codes are filled in the same loop, so the two lists stay aligned by position.
    QStringList graus, codigos;
    for (int g = 1; g <= 8; ++g) {
        graus << cliente::Parentesco(g);
        codigos << QString::number(g);
    }
    rgGrauParentesco = k.Radios(this, QStringLiteral("rgGrauParentesco"), QStringLiteral("Grau Parentesco"),
                                QStringLiteral("GRAU_PARENTESCO"), graus, codigos, 8, 194, 530, 100, 2);
    CheckCPF1 = new TCheckCPF(this);
    dbeCPF->OnExit = [this](TObject *s) { dbeCPFExit(s); };
    FirstTabField = dbeNome;
}

// Warns and returns to the field but leaves what was typed.
void TF_Entidade2_Cliente_Dependente::dbeCPFExit(TObject *) {
    if (LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() != 1) return;
    const QString cpf = dbeCPF->Text().trimmed();
    if (cpf.isEmpty()) return;
    CheckCPF1->SetCPF(cpf);
    if (CheckCPF1->Valid()) return;
    MessageDlg(QStringLiteral("CPF inválido !"), mtError, {mbOK});
    if (dbeCPF->CanFocus()) dbeCPF->SetFocus();
}

void TF_Entidade2_Cliente_Dependente::B_SairClick(TObject *Sender) {
    // changing an existing dependant, "&Sair" saves as "&Grava" does
    if (MainTable && MainTable->State() == data::TDataSetState::dsEdit && B_Grava->Enabled()) return B_GravaClick(Sender);
    TF_DialogoFornecedor::B_SairClick(Sender);
}
