-- Collection instructions a receivable title can be given (discount, due
-- date change, protest...); NECESSITA_APROVACAO = 1 sends them to approval.
CREATE TABLE vorna_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric(6) PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  necessita_aprovacao       numeric(1) DEFAULT 0
);
-- 'V': the instruction takes no complement typed at the client's instructions.
ALTER TABLE vorna_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS tipo_complemento varchar(1);
