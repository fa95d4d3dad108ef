-- What the collection-instruction screens write and read besides the desk's
-- columns: the numeric user and the creation time of an instruction row, the
-- account a change of collection kind collects on, the financial return of
-- goods that made the row; of an instruction, which field of the title it
-- changes, its complement and whether it updates the title, needs approval
-- or goes to the bank remittance.
ALTER TABLE vorna_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS usuario                   numeric(12),
  ADD COLUMN IF NOT EXISTS data_criacao              timestamp(0),
  ADD COLUMN IF NOT EXISTS seq_conta_corrente        numeric(12),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(12);
ALTER TABLE vorna_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS complemento            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_modificacao       varchar(1),
  ADD COLUMN IF NOT EXISTS visivel_titulo_receber numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS atualiza_titulo        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gera_remessa           numeric(1) DEFAULT 0;
-- Instructions reserved to some database users: an instruction with rows
-- here may be used only by the users listed.
CREATE TABLE vorna_fin.instrucao_cobranca_usuario (
  codigo_instrucao_cobranca numeric(6)  NOT NULL,
  usuario                   varchar(30) NOT NULL,
  PRIMARY KEY (codigo_instrucao_cobranca, usuario)
);
-- 1: titles of the species go to the bank remittance.
ALTER TABLE vorna_fin.especie_titulo ADD COLUMN IF NOT EXISTS remessa_bancaria numeric(1) DEFAULT 0;
