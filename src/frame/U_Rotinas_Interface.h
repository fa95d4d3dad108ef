// Shared interface and file routines: locking and unlocking a screen's
// controls, focus moves, toolbar layout, grid export, opening and printing
// files, folders and outside libraries, PDF merge, state registrations, NF-e
// access keys, e-mail addresses, the string cipher and small text helpers.
// None of them keeps state between calls.
#pragma once

#include "frame/U_Rotinas_Formatacao.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ui {
class TControl;
class TWinControl;
class TcxGrid;
class TDBGrid;
} // namespace ui

// ---------------------------------------------------------------- controls and screens

// Walks the container: edits become read-only (not Habilita), the other input
// controls, buttons and grids are disabled or enabled.
void HabilitaControles(ui::TWinControl *Container, bool Habilita);
// Walks the container: edit-like controls through LiberaEdicaoControle, buttons,
// check boxes and radio groups enabled or disabled.
void LiberaEdicaoControles(ui::TWinControl *Container, bool Libera);
// Makes one edit-like control editable (white, reachable) or read-only (menu
// colour, out of the tab order except memos).
void LiberaEdicaoControle(ui::TControl *Controle, bool Libera);
void LiberaEdicao(ui::TControl *Controle, bool Libera);
// Brings the control's tab sheets to the front and focuses it.
void FocaControle(ui::TWinControl *Controle);
// Visible controls laid out from the left edge in the order of their Tag.
void OrganizaBotoesBarra(ui::TWinControl *Barra);
// Asks for a file and writes every row of the grid's view to it (.xlsx, or
// .xls through the office suite's converter). Throws data::Exception.
void ExportaGrid(ui::TcxGrid *Grid);
void ExportaGrid(ui::TDBGrid *Grid);
// The save dialog of the grid export; empty when cancelled or not replacing.
QString EscolheArquivoExportacao();

// ---------------------------------------------------------------- files, folders, outside programs

// False when the file does not exist (or the desktop cannot open it). A
// program or script is opened only when the user confirms it.
bool AbreArquivo(const QString &Arquivo, void *Janela = nullptr);
// Writes a stored file (an attachment) into the user's private temporary
// folder under its cleaned name, replacing an earlier copy, and opens it as
// AbreArquivo does; the path written. Raises when the name is unusable or
// the copy cannot be written.
QString AbreCopiaTemporaria(const QString &NomeArquivo, const QByteArray &Conteudo);
// False when the file does not exist or the printer queue cannot be reached.
bool ImprimeArquivo(const QString &Arquivo, void *Janela = nullptr);
// There is no elevation through the shell here: nothing is started, false.
bool ExecutaComoAdministrador(const QString &Programa, const QString &Parametros);
// Shared libraries need no registration here: checks that the file loads.
void RegistraDLL(const QString &ArquivoDLL, bool Registra, bool MostraMensagem);
bool DLLCarregavel(const QString &Arquivo);
QString CaminhoRegsvr32(); // always empty here
QString PastaSistema();
// The user's private temporary folder (owner-only), ending with "/".
QString PastaTemporaria();
QString PastaEspecial(int CSIDL);
QString PastaDadosComuns();
// The PDF merge is built in: nothing to install.
void InstalaPDFSplitMerge(bool MostraMensagem);
// Merges the PDFs in list order into NomeArquivo in the temporary folder;
// Caminho gets the output path. Throws data::Exception.
void JuntaPDF(const QStringList &Arquivos, const QString &NomeArquivo, QString &Caminho);
// 0 valid ("ISENTO" included), 1 invalid.
int ValidaInscricaoEstadual(const QString &Inscricao, const QString &UF);

// ---------------------------------------------------------------- checks and text

// Empty when the 44-digit NF-e access key agrees with what was typed.
QString ValidaChaveAcesso(const QString &Chave, int CodigoUF, const QString &CNPJ,
                          const QDateTime &DataEmissao, int Modelo, int Serie, int Numero,
                          const QString &CNPJAlternativo);
bool ValidaEmail(const QString &Email);
bool CaracteresEmailValidos(const QString &Texto);
// "E" enciphers, "D" deciphers, any other mode gives an empty text. The key is
// Chave followed by the installation's cipher key (ERP_CHAVE_CRIPTOGRAFIA);
// without the installation's key both modes raise.
QString CriptografaTexto(const QString &Modo, const QString &Texto, const QString &Chave);
QString SubstituiTexto(const QString &Texto, const QString &Antigo, const QString &Novo);
QStringList SeparaTexto(const QString &Texto, const QString &Separador);
QString JuntaLinhas(const QString &Texto);
QString NomeArquivoValido(const QString &Texto);
QString LimpaCMC7(const QString &Texto);
// The terminal client's name or the computer's, upper-cased.
QString NomeEstacao();
QVariant SeEntaoSenao(const QVariant &Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso);
QString NomeDoMes(int Mes);
