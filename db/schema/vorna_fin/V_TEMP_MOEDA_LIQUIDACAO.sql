CREATE OR REPLACE VIEW vorna_fin.temp_moeda_liquidacao AS
  SELECT chave, moeda FROM vorna_fin.temp_moeda_liquidacao_row WHERE sessao = vorna.sessao_atual();
